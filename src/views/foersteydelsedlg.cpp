/*
 * Asks for the first payment of a leasing rate search. The note shows the regular payment and the
 * field offers an amount. On OK the field is read back as an amount. FoersteYdelseDialog wraps the
 * dialog as a callback that runs it modally and returns the amount.
 */
#include "views/foersteydelsedlg.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/dialogbygger.h"
#include "core/talformat.h"
#include "res/terminsdialoger.h"
#include "views/fokustab.h"

CFoersteYdelseDlg::CFoersteYdelseDlg(double dYdelse, double dForslag, QWidget* pForaelder)
    : QDialog(pForaelder), m_dFoersteYdelse(dYdelse)
{
    ByggDialog(*this, DLG_FOERSTE_YDELSE);
    auto* pNote = KontrolMedId<QLabel>(*this, ID_FOERSTE_TEKST);
    pNote->setText(QString::fromUtf8(
        "Ved en skæv første termin vil ydelsen bliver mindre end ovenstående beløb, hvis ovenstående beløb = %1")
                       .arg(QString::fromStdString(FormatBeloeb(dYdelse))));
    pNote->setWordWrap(true);
    setAccessibleDescription(pNote->text());

    auto* pFelt = KontrolMedId<QLineEdit>(*this, ID_FOERSTE_YDELSE);
    // With payment 1000, a proposal of 1200 offers 1200, a proposal of 800 offers 1000, and a
    // proposal of 0 offers 0.
    const double dVis = dForslag > dYdelse || dForslag == 0 ? dForslag : dYdelse;
    pFelt->setText(QString::fromStdString(FormatBeloeb(dVis)));
    // On losing focus the field's text is read as an amount and written back through
    // FormatRentesats.
    m_pFokusTab = CFokusTab::Ved(pFelt, [pFelt] {
        pFelt->setText(QString::fromStdString(FormatRentesats(LaesBeloeb(pFelt->text().toStdString()))));
    });
    pFelt->selectAll();
    pFelt->setFocus();
}

CFoersteYdelseDlg::~CFoersteYdelseDlg()
{
    delete m_pFokusTab;
}

void CFoersteYdelseDlg::accept()
{
    // Only OK reads the field; a cancel leaves the regular payment set in the constructor.
    m_dFoersteYdelse = LaesBeloeb(KontrolMedId<QLineEdit>(*this, ID_FOERSTE_YDELSE)->text().toStdString());
    QDialog::accept();
}

FoersteYdelseSpoergsmaal FoersteYdelseDialog(QWidget* pForaelder)
{
    return [pForaelder](double dYdelse, double dForslag) {
        CFoersteYdelseDlg dlg(dYdelse, dForslag, pForaelder);
        dlg.exec();
        // The entered amount after OK, otherwise the regular payment.
        return dlg.FoersteYdelse();
    };
}
