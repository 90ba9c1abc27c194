#pragma once
// An SVG drawing surface for charts: text and lines written as SVG elements
// (so the figures stay text a reader or a search finds), measured with the
// fonts the report uses. Needs a QGuiApplication for the font metrics.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <optional>

#include "report/tegneflade.h"

class CSvgFlade : public CTegneflade {
public:
    // A page of nBredde × nHoejde px at 96 px per inch.
    CSvgFlade(int nBredde, int nHoejde);

    void OpretSkrifter(const std::string& strNavn, int nPunkter) override;
    void VaelgSkrift(bool bOverskrift) override;
    void GenskabSkrift() override;
    int Tekstbredde(const std::string& strTekst) override;
    int Tegnhoejde() override;
    int OploesningX() override { return m_nBredde; }
    int OploesningY() override { return m_nHoejde; }
    int StoerrelseXMm() override;
    int StoerrelseYMm() override;
    void TegnTekst(int x, int y, const std::string& strTekst) override;
    void TegnLinje(int x1, int y1, int x2, int y2) override;

    // The whole document, with strTitel as its title.
    QByteArray Dokument(const QString& strTitel) const;

private:
    QFont& Skrift() { return m_bOverskrift ? m_overskrift : m_normal; }

    int m_nBredde, m_nHoejde;
    QFont m_normal, m_overskrift;
    bool m_bOverskrift = false;
    QString m_strIndhold;
};
