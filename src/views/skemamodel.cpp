/*
 * Builds the schedule list's column set, default widths and cell texts, and the table model over a
 * calculation's rows. The model holds references to the caller's columns and rows and asks the
 * given celletekst function for each cell as the view needs it. It does not watch the row vector,
 * so Nulstil must be called after the rows change. KopiTekst builds the clipboard text through the
 * same function, so copied text matches what is shown.
 */
#include "views/skemamodel.h"

#include <QFontMetrics>
#include <algorithm>

#include "core/indstillingsnoegler.h"
#include "core/talformat.h"

namespace {

QString Q(const std::string& str)
{
    return QString::fromStdString(str);
}

Qt::Alignment Justering(bool bHoejre)
{
    return (bHoejre ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace

std::vector<SKolonne> Skemakolonner(const std::string& p, bool bBidrag)
{
    using K = Kolonneindhold;
    std::vector<SKolonne> arr{
        {"Termin", K::termin, false, 60, p + INDST_KOLONNE_TERMIN},
        {"fra", K::fra, false, 60, p + INDST_KOLONNE_FRA},
        {"til", K::til, false, 60, p + INDST_KOLONNE_TIL},
        {"restgæld", K::restgaeld, true, 80, p + INDST_KOLONNE_REST},
        {"rente", K::rente, true, 60, p + INDST_KOLONNE_RENTE},
        {"afdrag", K::afdrag, true, 60, p + INDST_KOLONNE_AFDRAG},
        {"ydelse", K::ydelse, true, 60, p + INDST_KOLONNE_YDELSE},
        {"gebyr", K::gebyr, true, 60, p + INDST_KOLONNE_GEBYR},
        {"bidrag", K::bidrag, true, 60, p + INDST_KOLONNE_BIDRAG},
        {"samlet ydelse", K::samlet, true, 60, p + INDST_KOLONNE_SAMLET},
        {"information", K::information, false, 60, p + INDST_KOLONNE_INFO},
    };
    // Index 8 is "bidrag"; removing it leaves 10 columns.
    if (!bBidrag) arr.erase(arr.begin() + 8);
    return arr;
}

int StandardKolonnebredde(const SKolonne& k, const QFontMetrics& fm)
{
    using K = Kolonneindhold;
    QString strProeve;
    switch (k.m_indhold) {
    case K::termin: strProeve = QStringLiteral("Skæv"); break;
    case K::fra:
    case K::til: strProeve = QStringLiteral("00/00-00"); break;
    case K::restgaeld: strProeve = QStringLiteral("0.000.000,00"); break;
    // The information column has no sample text, so only its header and default width count.
    case K::information: break;
    default: strProeve = QStringLiteral("000.000,00"); break;
    }
    const int nTekst = std::max(fm.horizontalAdvance(strProeve), fm.horizontalAdvance(QString::fromUtf8(k.m_szOverskrift)));
    // 14 pixels are added as margin. Example: a 70-pixel sample gives 84, which beats a default of
    // 60.
    return std::max(k.m_nStandardBredde, nTekst + 14);
}

QString Celletekst(const std::vector<CTermin>& arr, int nRaekke, Kolonneindhold indhold)
{
    // A row outside the schedule gives empty text.
    if (nRaekke < 0 || nRaekke >= static_cast<int>(arr.size())) return {};
    const CTermin& t = arr[static_cast<std::size_t>(nRaekke)];
    auto beloeb = [&](double x) { return Q(FormatBeloeb(x)); };
    switch (indhold) {
    case Kolonneindhold::termin: {
        if (t.m_bSkaev) return QStringLiteral("Skæv");
        // When the first row is the odd period, numbering shifts down by one: row 0 shows "Skæv"
        // and row 1 shows "1". Otherwise row 0 shows "1".
        const int f = arr.front().m_bSkaev ? 1 : 0;
        return QString::number(nRaekke + 1 - f);
    }
    case Kolonneindhold::fra: return Q(t.m_dtFra.Format("%d/%m-%y"));
    case Kolonneindhold::til: return Q(t.m_dtTil.Format("%d/%m-%y"));
    case Kolonneindhold::restgaeld: return beloeb(t.m_dRestgaeld);
    case Kolonneindhold::rente: return beloeb(t.m_dRente);
    case Kolonneindhold::afdrag: return beloeb(t.m_dAfdrag);
    case Kolonneindhold::ydelse: return beloeb(t.m_dYdelse);
    case Kolonneindhold::gebyr: return beloeb(t.m_dGebyr);
    case Kolonneindhold::bidrag: return beloeb(t.m_dBidrag);
    // The total is fee plus contribution plus payment.
    case Kolonneindhold::samlet: return beloeb(t.m_dGebyr + t.m_dBidrag + t.m_dYdelse);
    case Kolonneindhold::information: return Q(t.m_strInformation);
    }
    return {};
}

CSkemaModel::CSkemaModel(const std::vector<SKolonne>& arrKolonner, const std::vector<CTermin>& arrTerminer,
                         std::function<QString(int, int)> celletekst)
    : m_arrKolonner(arrKolonner), m_arrTerminer(arrTerminer), m_celletekst(std::move(celletekst))
{
}

int CSkemaModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_arrTerminer.size());
}

int CSkemaModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_arrKolonner.size());
}

QVariant CSkemaModel::data(const QModelIndex& index, int nRolle) const
{
    if (!index.isValid()) return {};
    if (nRolle == Qt::DisplayRole || nRolle == Qt::AccessibleTextRole) return m_celletekst(index.row(), index.column());
    if (nRolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(Justering(m_arrKolonner[static_cast<std::size_t>(index.column())].m_bHoejre));
    return {};
}

QVariant CSkemaModel::headerData(int nSektion, Qt::Orientation retning, int nRolle) const
{
    // Only column headers have text; row headers give nothing.
    if (retning != Qt::Horizontal || nSektion < 0 || nSektion >= static_cast<int>(m_arrKolonner.size())) return {};
    const SKolonne& k = m_arrKolonner[static_cast<std::size_t>(nSektion)];
    if (nRolle == Qt::DisplayRole || nRolle == Qt::AccessibleTextRole) return QString::fromUtf8(k.m_szOverskrift);
    if (nRolle == Qt::TextAlignmentRole) return QVariant::fromValue(Justering(k.m_bHoejre));
    return {};
}

void CSkemaModel::Nulstil()
{
    // Beginning and ending with nothing in between makes every view drop its cached data and read
    // the row count and cells again.
    beginResetModel();
    endResetModel();
}

QString CSkemaModel::KopiTekst(std::vector<int> arrRaekker) const
{
    const int nKolonner = columnCount();
    QStringList arrLinjer;
    QStringList arrHoved;
    for (int c = 0; c < nKolonner; ++c) arrHoved << headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    arrLinjer << arrHoved.join(QLatin1Char('\t'));
    if (arrRaekker.empty())
        for (int r = 0; r < rowCount(); ++r) arrRaekker.push_back(r);
    // Sorting happens after the fill, so the given rows come out in table order; duplicates are
    // kept. Unlike the comparison window, there is no leading tab, because the list has no
    // row-label column.
    std::sort(arrRaekker.begin(), arrRaekker.end());
    for (int r : arrRaekker) {
        QStringList arr;
        // A tab or line break inside a text would split the row.
        for (int c = 0; c < nKolonner; ++c)
            arr << m_celletekst(r, c).replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        arrLinjer << arr.join(QLatin1Char('\t'));
    }
    // The text ends with a line break after the last row.
    return arrLinjer.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
