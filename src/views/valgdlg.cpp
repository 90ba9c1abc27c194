/*
 * Builds dialog 106 from its resource and fills in the caption, the question and both button texts
 * for the document's kind. Each button sets m_bFremover and then accepts. SpoergFremover runs the
 * dialog modally and returns that flag, so closing it without pressing a button keeps the initial
 * true.
 */
#include "views/valgdlg.h"

#include <QLabel>
#include <QPushButton>

#include "ui/dialogbygger.h"
#include "doc/vebodoc.h"
#include "res/terminsdialoger.h"

namespace {

struct STekster {
    const char* m_szTitel;
    const char* m_szSpoergsmaal;
    const char* m_szFremover;
    const char* m_szLoebetid;
};

// Any code that is neither leasing nor serial, the annuity loan included, gets the loan wording
// with "Ydelserne fremover".
STekster TeksterForArt(int nArt)
{
    switch (nArt) {
    case CVeboDoc::leasing:
        return {"Leasingforløb", "Ændringen vil påvirke leasingen i dens restløbetid. Hvad skal ændres ?",
                "Ydelserne fremover", "Leasingens løbetid"};
    case CVeboDoc::serie:
        return {"Låneforløb", "Ændringen vil påvirke lånet i dets restløbetid. Hvad skal ændres ?",
                "Afdragene fremover", "Lånets løbetid"};
    default:
        return {"Låneforløb", "Ændringen vil påvirke lånet i dets restløbetid. Hvad skal ændres ?",
                "Ydelserne fremover", "Lånets løbetid"};
    }
}

} // namespace

CValgDlg::CValgDlg(int nArt, QWidget* pForaelder) : QDialog(pForaelder)
{
    ByggDialog(*this, DLG_VALG);
    const STekster tekster = TeksterForArt(nArt);
    setWindowTitle(QString::fromUtf8(tekster.m_szTitel));
    auto* pSpoergsmaal = KontrolMedId<QLabel>(*this, ID_VALG_TEKST);
    pSpoergsmaal->setText(QString::fromUtf8(tekster.m_szSpoergsmaal));
    pSpoergsmaal->setWordWrap(true);
    // A screen reader reads the question with the dialog.
    setAccessibleDescription(pSpoergsmaal->text());

    auto* pFremover = KontrolMedId<QPushButton>(*this, ID_VALG_FREMOVER);
    auto* pLoebetid = KontrolMedId<QPushButton>(*this, ID_VALG_LOEBETID);
    pFremover->setText(QString::fromUtf8(tekster.m_szFremover));
    pLoebetid->setText(QString::fromUtf8(tekster.m_szLoebetid));
    // The flag is set before accept, so it is final when exec returns.
    connect(pFremover, &QPushButton::clicked, this, [this] {
        m_bFremover = true;
        accept();
    });
    connect(pLoebetid, &QPushButton::clicked, this, [this] {
        m_bFremover = false;
        accept();
    });
    pFremover->setFocus();
}

bool SpoergFremover(int nArt, QWidget* pForaelder)
{
    CValgDlg dlg(nArt, pForaelder);
    // The exec result is ignored and only the flag is the answer, so Escape or the close box
    // answers true.
    dlg.exec();
    return dlg.Fremover();
}
