#pragma once
// The report's drawing surface on a QPainter: fonts by face and point size
// for the painter's device, text measured with that device's metrics, so a
// preview page is laid out exactly like the printed or PDF page.

#include <QFont>
#include <QFontMetrics>
#include <optional>

#include "report/tegneflade.h"

class QPainter;
class QPaintDevice;

class CQtFlade : public CTegneflade {
public:
    // The painter must be active on its device.
    explicit CQtFlade(QPainter& painter);
    // Measures on maal (a printer before its job starts) and draws with the
    // painter: for a counting pass, which draws nothing.
    CQtFlade(QPainter& painter, QPaintDevice& maal);

    void OpretSkrifter(const std::string& strNavn, int nPunkter) override;
    void VaelgSkrift(bool bOverskrift) override;
    void GenskabSkrift() override;
    int Tekstbredde(const std::string& strTekst) override;
    int Tegnhoejde() override;
    int OploesningX() override;
    int OploesningY() override;
    int StoerrelseXMm() override;
    int StoerrelseYMm() override;
    void TegnTekst(int x, int y, const std::string& strTekst) override;
    void TegnLinje(int x1, int y1, int x2, int y2) override;

    // The face a report font of this name is drawn with: Arial, Times New
    // Roman and Courier New fall back to their metric twins (Liberation)
    // where they are not installed.
    static QFont Skrift(const std::string& strNavn, int nPunkter);

private:
    const QFontMetrics& Maal() const { return m_bOverskrift ? *m_maalOverskrift : *m_maalNormal; }

    QPainter& m_painter;
    QPaintDevice* m_pEnhed;
    QFont m_forrige;
    QFont m_normal, m_overskrift;
    std::optional<QFontMetrics> m_maalNormal, m_maalOverskrift;
    bool m_bOverskrift = false;
};
