/*
 * Shows the stored settings in the dialog's controls, lets the user edit them, and writes them
 * back only when Ok finds every field valid and at least one value different. The font is held as
 * a negative pixel height plus a family name, and is turned from and into points with the dpi
 * given at construction. The font dialog's choice goes through SaetSkrifttype, which clamps it to
 * the allowed sizes. The tax table lives in a QStandardItemModel of text cells, which
 * LaesSkattetabellen parses and checks row by row before accept compares it and stores it. The
 * settings object and the Aendret signal are touched only inside accept.
 */
#include "app/indstillingerdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <cmath>

#include "core/talformat.h"
#include "core/tallaesning.h"
#include "ui/dialogbygger.h"
#include "ui/indstillinger.h"
#include "res/dialoger.h"

namespace {

// The range, in points, that SaetSkrifttype clamps a chosen font to.
constexpr int MINDSTE_PUNKT = 8;
constexpr int STOERSTE_PUNKT = 24;

// Reads field nId as a whole number. Text that does not parse, an empty field included, gives 0,
// so a blank margin is stored as 0.
int LaesHeltal(QWidget& dlg, int nId)
{
    bool bOk = false;
    int n = KontrolMedId<QLineEdit>(dlg, nId)->text().toInt(&bOk);
    return bOk ? n : 0;
}

} // namespace

// A dpi of zero or less falls back to 96, so the point and height conversions never divide by
// zero.
CIndstillingerDlg::CIndstillingerDlg(CIndstillinger& indst, int nDpi, QWidget* pForaelder)
    : QDialog(pForaelder), m_indst(indst), m_nDpi(nDpi > 0 ? nDpi : 96)
{
    ByggDialog(*this, DLG_INDSTILLINGER);
    // The starting height and name are copied into the "before" members, so accept can tell
    // whether the font was changed.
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
    // The rate is shown with up to 15 significant digits and a decimal comma; accept turns the
    // comma back into a dot before it parses.
    KontrolMedId<QLineEdit>(*this, ID_SKATTESATS)
        ->setText(QString::number(m_indst.m_dSkattesats, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
    KontrolMedId<QCheckBox>(*this, ID_GRAFSIDE)->setChecked(m_indst.m_bGrafside);
    // The combo's index follows the enum's value; accept maps index 1 to effektivRente and any
    // other index to aarlig.
    KontrolMedId<QComboBox>(*this, ID_KOSTPRISMETODE)->setCurrentIndex(static_cast<int>(m_indst.m_kostprismetode));
    connect(KontrolMedId<QPushButton>(*this, ID_VAELG_SKRIFTTYPE), &QPushButton::clicked, this,
        &CIndstillingerDlg::VaelgSkrifttype);

    m_pSkattetabel = KontrolMedId<QTableView>(*this, ID_SKATTETABEL);
    m_pTrin = new QStandardItemModel(this);
    m_pSkattetabel->setModel(m_pTrin);
    // Any trigger opens a cell's editor, so typing into a selected cell starts editing at once.
    m_pSkattetabel->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_pSkattetabel->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pSkattetabel->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    VisSkattetabel(m_indst.m_skattetabel);
    connect(KontrolMedId<QPushButton>(*this, ID_SKATTETRIN_NY), &QPushButton::clicked, this,
        &CIndstillingerDlg::TilfoejTrin);
    connect(KontrolMedId<QPushButton>(*this, ID_SKATTETRIN_FJERN), &QPushButton::clicked, this,
        &CIndstillingerDlg::FjernTrin);
}

// Rebuilds the model from tabel. clear drops the header labels too, so they are set again before
// the rows are added; each bracket becomes a right-aligned "from" amount and rate.
void CIndstillingerDlg::VisSkattetabel(const CSkattetabel& tabel)
{
    m_pTrin->clear();
    m_pTrin->setHorizontalHeaderLabels({QStringLiteral("Fra kr. om året"), QStringLiteral("Sats i %")});
    for (const CSkattetrin& t : tabel.m_arrTrin) {
        auto* pFra = new QStandardItem(QString::fromStdString(FormatBeloeb(t.m_dFra)));
        auto* pSats = new QStandardItem(QString::fromStdString(FormatRentesats(t.m_dSats)));
        pFra->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pSats->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pTrin->appendRow({pFra, pSats});
    }
    // The first bracket starts at 0 kr.; only its rate is the user's.
    if (QStandardItem* p = m_pTrin->item(0, 0)) p->setEditable(false);
}

// Appends an empty row and opens the editor on its "from" cell. n is the row count before the
// append, which is the new row's index.
void CIndstillingerDlg::TilfoejTrin()
{
    const int n = m_pTrin->rowCount();
    auto* pFra = new QStandardItem;
    auto* pSats = new QStandardItem;
    pFra->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pSats->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pTrin->appendRow({pFra, pSats});
    m_pSkattetabel->setFocus(Qt::OtherFocusReason);
    m_pSkattetabel->setCurrentIndex(m_pTrin->index(n, 0));
    m_pSkattetabel->edit(m_pTrin->index(n, 0));
}

void CIndstillingerDlg::FjernTrin()
{
    // The first bracket stays: a table has at least one.
    const int n = m_pSkattetabel->currentIndex().row();
    // Row 0 is the first bracket, and -1 means no cell is current; in both cases nothing is
    // removed.
    if (n <= 0) return;
    m_pTrin->removeRow(n);
    m_pSkattetabel->setFocus(Qt::OtherFocusReason);
    // The selection moves to the row that took the removed row's place, or to the new last row.
    // Removing row 3 of 4 selects min(3, 2) = 2.
    m_pSkattetabel->setCurrentIndex(m_pTrin->index(std::min(n, m_pTrin->rowCount() - 1), 0));
}

// Shows the message, then puts the focus on the cell at fault so the user can retype it.
void CIndstillingerDlg::Fejl(const QString& strTekst, int nRaekke, int nKolonne)
{
    QMessageBox::warning(this, QStringLiteral("Fejl"), strTekst);
    m_pSkattetabel->setFocus(Qt::OtherFocusReason);
    m_pSkattetabel->setCurrentIndex(m_pTrin->index(nRaekke, nKolonne));
}

// Parses the rows in order and stops at the first one that fails, so only one message is shown at
// a time. Rows that parse are then checked together by KontrollerSkattetabel.
std::optional<CSkattetabel> CIndstillingerDlg::LaesSkattetabellen()
{
    CSkattetabel tabel;
    for (int r = 0; r < m_pTrin->rowCount(); ++r) {
        const QString strFra = m_pTrin->index(r, 0).data().toString();
        const QString strSats = m_pTrin->index(r, 1).data().toString();
        const std::optional<double> dFra = LaesTal(strFra.toStdString(), Talart::beloeb);
        const std::optional<double> dSats = LaesTal(strSats.toStdString(), Talart::sats);
        const QString strTrin = QStringLiteral("Skattetabellens trin %1").arg(r + 1);
        if (!dFra) {
            Fejl(strTrin + QStringLiteral(": \"%1\" kan ikke læses som et beløb. Skriv fx 50.000.").arg(strFra), r, 0);
            return std::nullopt;
        }
        // An empty rate cell is refused, whatever LaesTal makes of it.
        if (!dSats || strSats.trimmed().isEmpty()) {
            Fejl(strTrin + QStringLiteral(": \"%1\" kan ikke læses som en sats. Skriv fx 33.").arg(strSats), r, 1);
            return std::nullopt;
        }
        tabel.m_arrTrin.push_back({*dFra, *dSats});
    }
    if (const std::string strFejl = KontrollerSkattetabel(tabel); !strFejl.empty()) {
        // The first bracket the brackets before it cannot take.
        CSkattetabel foerste;
        // Adds the brackets one at a time and stops at the first prefix that KontrollerSkattetabel
        // rejects; nRaekke is then that bracket's row. If every prefix passes, nRaekke reaches the
        // row count, and the min below keeps it on the last row.
        int nRaekke = 0;
        for (const CSkattetrin& t : tabel.m_arrTrin) {
            foerste.m_arrTrin.push_back(t);
            if (!KontrollerSkattetabel(foerste).empty()) break;
            ++nRaekke;
        }
        Fejl(QString::fromStdString(strFejl), std::min(nRaekke, m_pTrin->rowCount() - 1), 0);
        return std::nullopt;
    }
    return tabel;
}

// Turns points into the negative pixel height. At 96 dpi, 10 points is -lround(13.33) = -13.
int CIndstillingerDlg::HoejdeForPunkt(int nPunkt) const
{
    return -static_cast<int>(std::lround(nPunkt * m_nDpi / 72.0));
}

int CIndstillingerDlg::PunktForHoejde(int nHoejde) const
{
    // The inverse of HoejdeForPunkt, rounding half up: m_nDpi times the constant is pixels per
    // point, 1.333 at 96 dpi. So -13 gives 13 / 1.333 + 0.5 = 10.25, truncated to 10.
    return static_cast<int>(-nHoejde / (m_nDpi * 0.013888888888888888) + 0.5);
}

void CIndstillingerDlg::VisSkrifttype()
{
    KontrolMedId<QLineEdit>(*this, ID_SKRIFT_NAVN)->setText(m_strNavn);
    KontrolMedId<QLineEdit>(*this, ID_SKRIFT_STOERRELSE)->setText(QString::number(PunktForHoejde(m_nHoejde)));
}

void CIndstillingerDlg::SaetSkrifttype(const QFont& skrift)
{
    // A font sized in points gets its height from the point size and the dpi. A font sized in
    // pixels (pointSizeF not positive) uses its pixel size directly as the height.
    int nHoejde = skrift.pointSizeF() > 0 ? -static_cast<int>(std::lround(skrift.pointSizeF() * m_nDpi / 72.0))
                                          : -skrift.pixelSize();
    int nPunkt = PunktForHoejde(nHoejde);
    // A size out of range is replaced by the height of the nearest bound, so a 30-point choice is
    // stored as 24 points.
    if (nPunkt < MINDSTE_PUNKT) nHoejde = HoejdeForPunkt(MINDSTE_PUNKT);
    if (nPunkt > STOERSTE_PUNKT) nHoejde = HoejdeForPunkt(STOERSTE_PUNKT);
    m_nHoejde = nHoejde;
    m_strNavn = skrift.family();
    VisSkrifttype();
}

void CIndstillingerDlg::VaelgSkrifttype()
{
    QFont start(m_strNavn);
    // The font dialog opens at the current family, with the stored height turned back into
    // fractional points.
    start.setPointSizeF(-m_nHoejde * 72.0 / m_nDpi);
    bool bOk = false;
    QFont valgt = QFontDialog::getFont(&bOk, start, this, QStringLiteral("Skrifttype"));
    if (bOk) SaetSkrifttype(valgt);
}

void CIndstillingerDlg::accept()
{
    auto* pSats = KontrolMedId<QLineEdit>(*this, ID_SKATTESATS);
    bool bSatsOk = false;
    // Accepts either a comma or a dot as the decimal sign. Text that fails to parse, or a value
    // outside 0 to 100, keeps the dialog open with the field selected.
    const double dSats = pSats->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&bSatsOk);
    if (!bSatsOk || dSats < 0 || dSats > 100) {
        QMessageBox::warning(this, QStringLiteral("Fejl"),
            QStringLiteral("Udskudt skat skal være en procentsats fra 0 til 100, for eksempel 22."));
        pSats->setFocus();
        pSats->selectAll();
        return;
    }
    const std::optional<CSkattetabel> tabel = LaesSkattetabellen();
    // A bad tax-table row has already shown its message and moved the focus, so the dialog simply
    // stays open.
    if (!tabel) return;
    const int nTop = LaesHeltal(*this, ID_TOP_MARGIN);
    const int nBund = LaesHeltal(*this, ID_BUND_MARGIN);
    const int nVenstre = LaesHeltal(*this, ID_VENSTRE_MARGIN);
    const int nHoejre = LaesHeltal(*this, ID_HOEJRE_MARGIN);
    const bool bGrafside = KontrolMedId<QCheckBox>(*this, ID_GRAFSIDE)->isChecked();
    const Kostprismetode metode = KontrolMedId<QComboBox>(*this, ID_KOSTPRISMETODE)->currentIndex() == 1
                                      ? Kostprismetode::effektivRente
                                      : Kostprismetode::aarlig;
    // The font is compared with the values held at construction and everything else with the
    // stored settings. Pressing Ok without edits therefore neither writes nor emits Aendret.
    const bool bUaendret = m_nHoejde == m_nHoejdeFoer && m_strNavn == m_strNavnFoer && nTop == m_indst.m_nTopMargin
        && nBund == m_indst.m_nBottomMargin && nVenstre == m_indst.m_nLeftMargin && nHoejre == m_indst.m_nRightMargin
        && dSats == m_indst.m_dSkattesats && bGrafside == m_indst.m_bGrafside && *tabel == m_indst.m_skattetabel
        && metode == m_indst.m_kostprismetode;
    if (!bUaendret) {
        // The size is stored in whole points, converted back from the pixel height.
        m_indst.m_nFontPointSize = PunktForHoejde(m_nHoejde);
        m_indst.m_strFontName = m_strNavn.toStdString();
        m_indst.m_nTopMargin = nTop;
        m_indst.m_nBottomMargin = nBund;
        m_indst.m_nLeftMargin = nVenstre;
        m_indst.m_nRightMargin = nHoejre;
        m_indst.m_dSkattesats = dSats;
        m_indst.m_bGrafside = bGrafside;
        m_indst.m_kostprismetode = metode;
        m_indst.m_skattetabel = *tabel;
        m_bSkrevet = true;
        emit Aendret();
    }
    // The dialog closes whether or not anything was written; Skrevet tells which.
    QDialog::accept();
}
