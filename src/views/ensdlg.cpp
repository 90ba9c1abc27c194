/*
 * Builds dialog DLG_ENS from its template and rewords it for serial loans. On OK it accepts only a
 * whole number from 1 to nMaks, stored 0-based in m_nResultat.
 */
#include "views/ensdlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "ui/dialogbygger.h"
#include "res/terminsdialoger.h"

CEnsDlg::CEnsDlg(int nTermin, int nMaks, bool bSerie, QWidget* pForaelder) : QDialog(pForaelder), m_nMaks(nMaks)
{
    ByggDialog(*this, DLG_ENS);
    // For serial loans the label changes, and the edit and up-down control get the new wording as
    // their accessible names, since they took the old label's text.
    if (bSerie) {
        setWindowTitle(QStringLiteral("Ret afdrag"));
        auto* pTekst = KontrolMedId<QLabel>(*this, ID_ENS_TEKST);
        pTekst->setText(QString::fromUtf8("Afdrag lånet med lige store afdrag fra og med termin"));
        // The label named its edit and up-down control when they were built.
        KontrolMedId<QLineEdit>(*this, ID_ENS_TERMIN)->setAccessibleName(pTekst->text());
        KontrolMedId<COpNed>(*this, ID_ENS_OPNED)->setAccessibleName(pTekst->text());
    }
    // The up-down control is bounded to the same 1..nMaks range that accept enforces.
    KontrolMedId<COpNed>(*this, ID_ENS_OPNED)->SaetGraenser(1, nMaks);
    auto* pFelt = KontrolMedId<QLineEdit>(*this, ID_ENS_TERMIN);
    pFelt->setText(QString::number(nTermin));
    // Selected and focused, so typing replaces the offered term.
    pFelt->selectAll();
    pFelt->setFocus();
}

void CEnsDlg::accept()
{
    auto* pFelt = KontrolMedId<QLineEdit>(*this, ID_ENS_TERMIN);
    bool bOk = false;
    // Surrounding spaces are ignored; empty text or text like "3a" fails the conversion.
    const int n = pFelt->text().trimmed().toInt(&bOk);
    if (!bOk || n < 1 || n > m_nMaks) {
        // The number becomes a row index: one outside the schedule is never used.
        const QString strTastet = pFelt->text().trimmed();
        QString strTekst = QString::fromUtf8("Skriv et terminsnummer fra 1 til %1.").arg(m_nMaks);
        // When something was typed the message names it first: "0" with nMaks 12 gives "Termin 0
        // findes ikke. Skriv et terminsnummer fra 1 til 12."
        if (!strTastet.isEmpty()) strTekst = QString::fromUtf8("Termin %1 findes ikke. ").arg(strTastet) + strTekst;
        QMessageBox::warning(this, QStringLiteral("Fejl"), strTekst, QMessageBox::Ok);
        pFelt->setFocus();
        pFelt->selectAll();
        return;
    }
    // Term 1 becomes row 0; without an accepted OK the result stays -1.
    m_nResultat = n - 1;
    QDialog::accept();
}
