#include "views/udbetaldlg.h"

#include <QDateEdit>
#include <QLineEdit>
#include <cmath>

#include "ui/dialogbygger.h"
#include "ui/kunlaesfelt.h"
#include "core/talformat.h"
#include "model/ann.h"
#include "model/leasing.h"
#include "res/terminsdialoger.h"

CUdbetalDlg::CUdbetalDlg(CAnn& model, bool bSerie, QWidget* pForaelder) : QDialog(pForaelder)
{
    ByggDialog(*this, DLG_UDBETAL_LAAN);
    if (bSerie) setWindowTitle(QString::fromUtf8("Beregning af udbetaling af serielån"));
    m_beloebPaaDato = [&model](CDato dt) { return model.BeloebPaaDato(dt); };
    Byg(ID_UDBETAL_LAAN_DATO, ID_UDBETAL_LAAN_BELOEB);
}

CUdbetalDlg::CUdbetalDlg(CLeasing& model, QWidget* pForaelder) : QDialog(pForaelder)
{
    ByggDialog(*this, DLG_UDBETAL_LEASING);
    m_beloebPaaDato = [&model](CDato dt) { return model.BeloebPaaDato(dt); };
    Byg(ID_UDBETAL_LEASING_DATO, ID_UDBETAL_LEASING_BELOEB);
}

void CUdbetalDlg::Byg(int nDatoId, int nBeloebId)
{
    m_pDato = KontrolMedId<QDateEdit>(*this, nDatoId);
    m_pBeloeb = KontrolMedId<QLineEdit>(*this, nBeloebId);
    // The result is read-only, not disabled: it can take the focus, be read
    // by a screen reader and be copied.
    GoerKunLaesbar(m_pBeloeb);
    connect(m_pDato, &QDateEdit::dateChanged, this, &CUdbetalDlg::VisBeloeb);
    SaetDato(IDag());
    m_pDato->setFocus();
}

void CUdbetalDlg::SaetDato(const CDato& dt)
{
    const QDate dag(dt.Aar(), dt.Maaned(), dt.DagIMaaned());
    if (m_pDato->date() == dag) VisBeloeb();
    else m_pDato->setDate(dag);
}

QString CUdbetalDlg::Tekst() const
{
    return m_pBeloeb->text();
}

void CUdbetalDlg::VisBeloeb()
{
    const QDate d = m_pDato->date();
    const std::optional<double> x = m_beloebPaaDato(CDato(d.year(), d.month(), d.day()));
    const QString strTekst = QString::fromStdString(UdbetalingsTekst(x));
    m_pBeloeb->setText(strTekst);
    // The message is wider than the field: show its start, and all of it on hover.
    m_pBeloeb->setCursorPosition(0);
    m_pBeloeb->setToolTip(strTekst);
}

std::string UdbetalingsTekst(std::optional<double> x)
{
    if (!x) return "Datoen ligger udenfor lånets løbetid.";
    // A damaged schedule can give no finite amount; say so rather than show it.
    if (!std::isfinite(*x)) return "Beløbet kan ikke beregnes: forløbet giver ikke et endeligt tal.";
    return FormatBeloeb(*x);
}
