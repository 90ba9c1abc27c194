#include "app/indstillingerdlg.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <cmath>

#include "ui/dialogbygger.h"
#include "ui/indstillinger.h"
#include "res/dialoger.h"

namespace {

constexpr int MINDSTE_PUNKT = 8;
constexpr int STOERSTE_PUNKT = 24;

int LaesHeltal(QWidget& dlg, int nId)
{
    bool bOk = false;
    int n = KontrolMedId<QLineEdit>(dlg, nId)->text().toInt(&bOk);
    return bOk ? n : 0;
}

} // namespace

CIndstillingerDlg::CIndstillingerDlg(CIndstillinger& indst, int nDpi, QWidget* pForaelder)
    : QDialog(pForaelder), m_indst(indst), m_nDpi(nDpi > 0 ? nDpi : 96)
{
    ByggDialog(*this, DLG_INDSTILLINGER);
    m_nHoejde = HoejdeForPunkt(m_indst.m_nFontPointSize);
    m_strNavn = QString::fromStdString(m_indst.m_strFontName);
    m_nHoejdeFoer = m_nHoejde;
    m_strNavnFoer = m_strNavn;
    VisSkrifttype();
    const std::pair<int, int> margener[] = {
        {ID_TOP_MARGIN, m_indst.m_nTopMargin},
        {ID_BUND_MARGIN, m_indst.m_nBottomMargin},
        {ID_VENSTRE_MARGIN, m_indst.m_nLeftMargin},
        {ID_HOEJRE_MARGIN, m_indst.m_nRightMargin},
    };
    for (auto [nId, nVaerdi] : margener) KontrolMedId<QLineEdit>(*this, nId)->setText(QString::number(nVaerdi));
    KontrolMedId<QLineEdit>(*this, ID_SKATTESATS)
        ->setText(QString::number(m_indst.m_dSkattesats, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
    KontrolMedId<QCheckBox>(*this, ID_GRAFSIDE)->setChecked(m_indst.m_bGrafside);
    connect(KontrolMedId<QPushButton>(*this, ID_VAELG_SKRIFTTYPE), &QPushButton::clicked, this,
        &CIndstillingerDlg::VaelgSkrifttype);
}

int CIndstillingerDlg::HoejdeForPunkt(int nPunkt) const
{
    return -static_cast<int>(std::lround(nPunkt * m_nDpi / 72.0));
}

int CIndstillingerDlg::PunktForHoejde(int nHoejde) const
{
    return static_cast<int>(-nHoejde / (m_nDpi * 0.013888888888888888) + 0.5);
}

void CIndstillingerDlg::VisSkrifttype()
{
    KontrolMedId<QLineEdit>(*this, ID_SKRIFT_NAVN)->setText(m_strNavn);
    KontrolMedId<QLineEdit>(*this, ID_SKRIFT_STOERRELSE)->setText(QString::number(PunktForHoejde(m_nHoejde)));
}

void CIndstillingerDlg::SaetSkrifttype(const QFont& skrift)
{
    int nHoejde = skrift.pointSizeF() > 0 ? -static_cast<int>(std::lround(skrift.pointSizeF() * m_nDpi / 72.0))
                                          : -skrift.pixelSize();
    int nPunkt = PunktForHoejde(nHoejde);
    if (nPunkt < MINDSTE_PUNKT) nHoejde = HoejdeForPunkt(MINDSTE_PUNKT);
    if (nPunkt > STOERSTE_PUNKT) nHoejde = HoejdeForPunkt(STOERSTE_PUNKT);
    m_nHoejde = nHoejde;
    m_strNavn = skrift.family();
    VisSkrifttype();
}

void CIndstillingerDlg::VaelgSkrifttype()
{
    QFont start(m_strNavn);
    start.setPointSizeF(-m_nHoejde * 72.0 / m_nDpi);
    bool bOk = false;
    QFont valgt = QFontDialog::getFont(&bOk, start, this, QStringLiteral("Skrifttype"));
    if (bOk) SaetSkrifttype(valgt);
}

void CIndstillingerDlg::accept()
{
    auto* pSats = KontrolMedId<QLineEdit>(*this, ID_SKATTESATS);
    bool bSatsOk = false;
    const double dSats = pSats->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&bSatsOk);
    if (!bSatsOk || dSats < 0 || dSats > 100) {
        QMessageBox::warning(this, QStringLiteral("Fejl"),
            QStringLiteral("Udskudt skat skal være en procentsats fra 0 til 100, for eksempel 22."));
        pSats->setFocus();
        pSats->selectAll();
        return;
    }
    const int nTop = LaesHeltal(*this, ID_TOP_MARGIN);
    const int nBund = LaesHeltal(*this, ID_BUND_MARGIN);
    const int nVenstre = LaesHeltal(*this, ID_VENSTRE_MARGIN);
    const int nHoejre = LaesHeltal(*this, ID_HOEJRE_MARGIN);
    const bool bGrafside = KontrolMedId<QCheckBox>(*this, ID_GRAFSIDE)->isChecked();
    const bool bUaendret = m_nHoejde == m_nHoejdeFoer && m_strNavn == m_strNavnFoer && nTop == m_indst.m_nTopMargin
        && nBund == m_indst.m_nBottomMargin && nVenstre == m_indst.m_nLeftMargin && nHoejre == m_indst.m_nRightMargin
        && dSats == m_indst.m_dSkattesats && bGrafside == m_indst.m_bGrafside;
    if (!bUaendret) {
        m_indst.m_nFontPointSize = PunktForHoejde(m_nHoejde);
        m_indst.m_strFontName = m_strNavn.toStdString();
        m_indst.m_nTopMargin = nTop;
        m_indst.m_nBottomMargin = nBund;
        m_indst.m_nLeftMargin = nVenstre;
        m_indst.m_nRightMargin = nHoejre;
        m_indst.m_dSkattesats = dSats;
        m_indst.m_bGrafside = bGrafside;
        m_bSkrevet = true;
        emit Aendret();
    }
    QDialog::accept();
}
