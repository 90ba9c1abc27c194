/*
 * Keeps each kind's window size, maximised state and column widths in QSettings. The window values
 * are keyed by the prefix plus fixed names, and each width by its column's own key without the
 * prefix. Laes loads the values, and SaetKolonner and StoerrelseFoerste apply them to the list and
 * the document window. NoterKolonner and NoterRamme copy the current state back and call Skriv
 * only when something differs.
 */
#include "views/vinduesminde.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTableView>
#include <algorithm>

#include "core/indstillingsnoegler.h"

namespace {

QString Q(const std::string& str)
{
    return QString::fromStdString(str);
}

} // namespace

CVinduesminde::CVinduesminde(std::string strPrefix, const std::vector<SKolonne>& arrKolonner)
    : m_strPrefix(std::move(strPrefix)), m_arrKolonner(arrKolonner), m_arrKolonneBredder(arrKolonner.size(), 0)
{
}

void CVinduesminde::Laes()
{
    QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
    const std::string& p = m_strPrefix;
    m_nBredde = s.value(Q(p + INDST_FORM_BREDDE), 0).toInt();
    m_nHoejde = s.value(Q(p + INDST_FORM_HOEJDE), 0).toInt();
    m_bMaksimeret = s.value(Q(p + INDST_FORM_MAKSIMERET), 0).toInt() != 0;
    // std::max turns a negative stored width into 0, which SaetKolonner treats as no stored width
    // and replaces with the column's default.
    for (std::size_t i = 0; i < m_arrKolonneBredder.size(); ++i)
        m_arrKolonneBredder[i] = std::max(0, s.value(Q(m_arrKolonner[i].m_strNoegle), 0).toInt());
}

void CVinduesminde::Skriv() const
{
    QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
    const std::string& p = m_strPrefix;
    s.setValue(Q(p + INDST_FORM_BREDDE), m_nBredde);
    s.setValue(Q(p + INDST_FORM_HOEJDE), m_nHoejde);
    s.setValue(Q(p + INDST_FORM_MAKSIMERET), m_bMaksimeret ? 1 : 0);
    for (std::size_t i = 0; i < m_arrKolonneBredder.size(); ++i)
        s.setValue(Q(m_arrKolonner[i].m_strNoegle), m_arrKolonneBredder[i]);
}

void CVinduesminde::SaetKolonner(QTableView& liste) const
{
    for (std::size_t i = 0; i < m_arrKolonner.size(); ++i) {
        const int n = m_arrKolonneBredder[i] > 0 ? m_arrKolonneBredder[i] : StandardKolonnebredde(m_arrKolonner[i], liste.fontMetrics());
        liste.setColumnWidth(static_cast<int>(i), n);
    }
}

void CVinduesminde::NoterKolonner(const QTableView& liste)
{
    bool bAendret = false;
    for (std::size_t i = 0; i < m_arrKolonneBredder.size(); ++i) {
        const int n = liste.columnWidth(static_cast<int>(i));
        bAendret |= n != m_arrKolonneBredder[i];
    }
    if (!bAendret) return;
    for (std::size_t i = 0; i < m_arrKolonneBredder.size(); ++i) m_arrKolonneBredder[i] = liste.columnWidth(static_cast<int>(i));
    Skriv();
}

void CVinduesminde::StoerrelseFoerste(QMdiSubWindow& ramme, const QWidget& form)
{
    if (!ramme.mdiArea()) return;
    const QRect M = ramme.mdiArea()->viewport()->rect();
    // The frame never cuts the form: on a small screen the document area
    // scrolls instead (its scroll bars show as needed).
    const QSize kant = ramme.size() - form.size();
    // kant is the frame's border around the form, clamped to be non-negative, so the frame's
    // minimum is never smaller than the form's own minimum.
    ramme.setMinimumSize(form.minimumSize() + kant.expandedTo(QSize(0, 0)));
    if ((m_nBredde != 0 && m_nHoejde != 0) || m_bMaksimeret) {
        // A stored size larger than the main window is cut to it.
        m_nHoejde = std::min(m_nHoejde, M.height() - 100);
        m_nBredde = std::min(m_nBredde, M.width() - 20);
        ramme.resize(m_nBredde, m_nHoejde);
        if (m_bMaksimeret) ramme.showMaximized();
    } else {
        const QRect V = ramme.geometry();
        // The frame gets 1/1.1 of the room from its top-left corner to the area's edges,
        // truncated: 880 px of room gives about 800.
        ramme.resize(static_cast<int>((M.right() - V.left()) * 0.9090909090909091),
            static_cast<int>((M.bottom() - V.top()) * 0.9090909090909091));
    }
}

void CVinduesminde::NoterRamme(const QMdiSubWindow& ramme)
{
    const bool bMaks = ramme.isMaximized();
    // Nothing is written when the window is maximised both times (its size is then ignored) or is
    // normal with the same size.
    if (bMaks == m_bMaksimeret && (bMaks || (ramme.width() == m_nBredde && ramme.height() == m_nHoejde))) return;
    // While the window is maximised, the last normal size stays stored, and StoerrelseFoerste
    // resizes to it before maximising.
    if (bMaks) {
        m_bMaksimeret = true;
    } else {
        m_bMaksimeret = false;
        m_nBredde = ramme.width();
        m_nHoejde = ramme.height();
    }
    Skriv();
}
