#pragma once
// A clickable address: a label drawn in link colours that opens its target
// through the desktop's handler for web and mail addresses. No command line
// is ever built from the target.

#include <QColor>
#include <QLabel>
#include <QString>

class CLinkFelt : public QLabel {
    Q_OBJECT
public:
    explicit CLinkFelt(const QString& strTekst, QWidget* pForaelder = nullptr);

    // Also refits the control and updates the tooltip. An empty text shows the target.
    void SaetMaal(const QString& strMaal);
    QString Maal() const { return m_strMaal; }
    void SaetUnderstreget(bool bUnderstreget);

    bool ErBesoegt() const { return m_bBesoegt; }
    bool ErOver() const { return m_bOver; }
    // The colour the text is drawn in now.
    QColor Tekstfarve() const;

    // Opens the target; on failure beeps and shows why. True on success.
    bool Aabn();

    // The explanation for a failure code of the Windows shell; the desktop
    // handler gives no code, so Aabn() uses 2 for an address that is not
    // valid and 31 when no program took it.
    static QString FejlTekst(int nKode);

    QColor m_farveLink{0, 0, 238};
    QColor m_farveBesoegt{85, 26, 139};
    QColor m_farveOver;

protected:
    void paintEvent(QPaintEvent* pHaendelse) override;
    void enterEvent(QEnterEvent* pHaendelse) override;
    void leaveEvent(QEvent* pHaendelse) override;
    void mouseReleaseEvent(QMouseEvent* pHaendelse) override;
    void keyPressEvent(QKeyEvent* pHaendelse) override;

private:
    void TilpasTilTekst();

    bool m_bOver = false;
    bool m_bBesoegt = false;
    bool m_bUnderstreget = true;
    bool m_bTilpasTilTekst = true;
    QString m_strMaal;
};
