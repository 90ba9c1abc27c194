/*
 * Builds the New dialog from its resource. Each of its three buttons stores its document type code
 * and accepts the dialog, and the caller then reads the code through Valgt().
 */
#include "app/nytdokumentdlg.h"

#include <QPushButton>

#include "ui/dialogbygger.h"
#include "doc/vebodoc.h"
#include "res/dialoger.h"

CNytDokumentDlg::CNytDokumentDlg(QWidget* pForaelder) : QDialog(pForaelder)
{
    ByggDialog(*this, DLG_NYT_DOKUMENT);
    const std::pair<int, int> valg[] = {
        {ID_NY_LEASING, CVeboDoc::leasing},
        {ID_NYT_ANNUITETSLAAN, CVeboDoc::annuitet},
        {ID_NYT_SERIELAAN, CVeboDoc::serie},
    };
    for (auto [nId, nType] : valg) {
        connect(KontrolMedId<QPushButton>(*this, nId), &QPushButton::clicked, this, [this, nType = nType] {
            m_nValgt = nType;
            accept();
        });
    }
}
