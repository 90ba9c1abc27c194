/*
 * Moves CRapportIndstillinger to and from QSettings under the keys of core/indstillingsnoegler.h.
 * Reading starts from the defaults and replaces a field only when its stored value can be read, so
 * a missing or unreadable key keeps the default. Writing always stores the margins, the font size
 * and the font name. The tax rate, chart page, cost method and tax table are stored only when they
 * differ from the default, and their keys are removed otherwise. Because reading falls back to the
 * same defaults, a removed key reads back as the value it stood for.
 */
#include "tegn/rapportindstillinger.h"

#include <QSettings>

#include "core/indstillingsnoegler.h"

CRapportIndstillinger LaesRapportIndstillinger(QSettings& s)
{
    CRapportIndstillinger ind;
    auto tal = [&s](const char* szNavn, int& n) {
        bool bOk = false;
        const int v = s.value(QLatin1String(szNavn)).toInt(&bOk);
        // A missing or non-numeric value leaves the default; no range is checked.
        if (bOk) n = v;
    };
    tal(INDST_FONT_STOERRELSE, ind.m_nFontPointSize);
    tal(INDST_TOP_MARGIN, ind.m_nTopMargin);
    tal(INDST_BUND_MARGIN, ind.m_nBottomMargin);
    tal(INDST_VENSTRE_MARGIN, ind.m_nLeftMargin);
    tal(INDST_HOEJRE_MARGIN, ind.m_nRightMargin);
    const QVariant navn = s.value(QLatin1String(INDST_FONT_NAVN));
    // Any stored name replaces the default, an empty one included.
    if (navn.isValid()) ind.m_strFontName = navn.toString().toStdString();
    bool bOk = false;
    const double d = s.value(QLatin1String(INDST_SKATTESATS)).toDouble(&bOk);
    // Rates outside 0..100 keep the default of 22.
    if (bOk && d >= 0 && d <= 100) ind.m_dSkattesats = d;
    // A missing key reads as 0, so the chart page stays off.
    ind.m_bGrafside = s.value(QLatin1String(INDST_GRAFSIDE)).toInt() != 0;
    // An unknown name keeps the yearly method.
    if (const std::optional<Kostprismetode> m =
            LaesKostprismetode(s.value(QLatin1String(INDST_KOSTPRISMETODE)).toString().toStdString()))
        ind.m_kostprismetode = *m;
    // A table the model refuses keeps the default.
    const QString strTabel = s.value(QLatin1String(INDST_SKATTEVAERDI)).toString();
    if (const std::optional<CSkattetabel> t = LaesSkattetabel(strTabel.toStdString()))
        ind.m_skattetabel = *t;
    return ind;
}

void SkrivRapportIndstillinger(QSettings& s, const CRapportIndstillinger& ind)
{
    s.setValue(QLatin1String(INDST_TOP_MARGIN), ind.m_nTopMargin);
    s.setValue(QLatin1String(INDST_BUND_MARGIN), ind.m_nBottomMargin);
    s.setValue(QLatin1String(INDST_VENSTRE_MARGIN), ind.m_nLeftMargin);
    s.setValue(QLatin1String(INDST_HOEJRE_MARGIN), ind.m_nRightMargin);
    s.setValue(QLatin1String(INDST_FONT_STOERRELSE), ind.m_nFontPointSize);
    s.setValue(QLatin1String(INDST_FONT_NAVN), QString::fromStdString(ind.m_strFontName));
    // The rate is compared with a default-built struct, so exactly 22 removes the key.
    if (ind.m_dSkattesats != CRapportIndstillinger().m_dSkattesats)
        s.setValue(QLatin1String(INDST_SKATTESATS), ind.m_dSkattesats);
    else
        s.remove(QLatin1String(INDST_SKATTESATS));
    if (ind.m_bGrafside)
        s.setValue(QLatin1String(INDST_GRAFSIDE), 1);
    else
        s.remove(QLatin1String(INDST_GRAFSIDE));
    if (ind.m_kostprismetode != Kostprismetode::aarlig)
        s.setValue(QLatin1String(INDST_KOSTPRISMETODE), QLatin1String(KostprismetodeNavn(ind.m_kostprismetode)));
    else
        s.remove(QLatin1String(INDST_KOSTPRISMETODE));
    // A table equal to the standard one is not stored, so a later change of the standard table
    // reaches settings that never changed it.
    if (ind.m_skattetabel != StandardSkattetabel())
        s.setValue(QLatin1String(INDST_SKATTEVAERDI), QString::fromStdString(SkattetabelTekst(ind.m_skattetabel)));
    else
        s.remove(QLatin1String(INDST_SKATTEVAERDI));
}
