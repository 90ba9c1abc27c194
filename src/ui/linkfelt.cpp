/*
 * A label that acts as a hyperlink. It draws its own text in one of three colours, chosen by hover
 * and visited state, and underlines it through its font. It opens its target with the desktop URL
 * handler when the left button is released inside it or Space is pressed. The constructor takes
 * the label text as the target until SaetMaal gives another. SaetMaal and SaetUnderstreget refit
 * the geometry to the text through TilpasTilTekst. A failed open beeps and warns with a shell
 * error text chosen by code.
 */
#include "ui/linkfelt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

CLinkFelt::CLinkFelt(const QString& strTekst, QWidget* pForaelder) : QLabel(strTekst, pForaelder)
{
    // The hover colour is read once here from the application palette's highlight; the link and
    // visited colours come from their member initialisers.
    m_farveOver = QApplication::palette().color(QPalette::Highlight);
    // Plain text, so a target holding markup characters is shown as typed and not rendered as rich
    // text.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // A link is reached by Tab and opened with Space, like a button.
    setFocusPolicy(Qt::StrongFocus);
    SaetUnderstreget(true);
    SaetMaal(strTekst);
}

void CLinkFelt::SaetMaal(const QString& strMaal)
{
    // If the label has no text it shows the target; if the target is empty the label's text
    // becomes the target, so the link never has an empty target while it shows text.
    m_strMaal = strMaal;
    if (text().isEmpty()) setText(strMaal);
    if (m_strMaal.isEmpty()) m_strMaal = text();
    // Tooltip and accessible description both expose the target that was finally chosen, so
    // hovering or a screen reader tells where the link goes.
    setToolTip(m_strMaal);
    setAccessibleDescription(m_strMaal);
    TilpasTilTekst();
}

void CLinkFelt::SaetUnderstreget(bool bUnderstreget)
{
    m_bUnderstreget = bUnderstreget;
    QFont skrift = font();
    skrift.setUnderline(bUnderstreget);
    setFont(skrift);
    TilpasTilTekst();
    update();
}

void CLinkFelt::TilpasTilTekst()
{
    // Does nothing while fitting is off or the label is empty, so an empty label keeps its
    // laid-out size.
    if (!m_bTilpasTilTekst || text().isEmpty()) return;
    QFontMetrics fm(font());
    // Two pixels wider than the text's advance and one font line high; text advancing 100 px gives
    // a 102 px wide rectangle.
    QSize str(fm.horizontalAdvance(text()) + 2, fm.height());
    QRect r = geometry();
    QRect ny(r.topLeft(), str);
    // The rectangle starts at the old top-left. Centred text then puts its centre x back on the
    // old centre, and right-aligned text puts its right edge back, so the text stays at its
    // anchor.
    if (alignment() & Qt::AlignHCenter) ny.moveCenter(QPoint(r.center().x(), ny.center().y()));
    else if (alignment() & Qt::AlignRight) ny.moveRight(r.right());
    // Vertically centred text keeps the old vertical centre as the height shrinks or grows.
    if (alignment() & Qt::AlignVCenter) ny.moveCenter(QPoint(ny.center().x(), r.center().y()));
    setGeometry(ny);
}

QColor CLinkFelt::Tekstfarve() const
{
    // Hover wins over visited: a visited link under the mouse shows the hover colour.
    if (m_bOver) return m_farveOver;
    return m_bBesoegt ? m_farveBesoegt : m_farveLink;
}

void CLinkFelt::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setFont(font());
    maler.setPen(Tekstfarve());
    // The text is drawn here so the state colour applies; TextSingleLine keeps line breaks in the
    // text from adding lines.
    maler.drawText(rect(), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
    // A dotted rectangle one pixel inside the edges marks keyboard focus, because the custom
    // painting draws no focus frame of its own.
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        maler.setPen(pen);
        maler.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CLinkFelt::enterEvent(QEnterEvent* pHaendelse)
{
    m_bOver = true;
    update();
    QLabel::enterEvent(pHaendelse);
}

void CLinkFelt::leaveEvent(QEvent* pHaendelse)
{
    m_bOver = false;
    update();
    QLabel::leaveEvent(pHaendelse);
}

void CLinkFelt::mouseReleaseEvent(QMouseEvent* pHaendelse)
{
    // Opens only when the left button is released inside the widget, so pressing and then dragging
    // out cancels the click, as on a button.
    if (pHaendelse->button() == Qt::LeftButton && rect().contains(pHaendelse->position().toPoint())) Aabn();
}

void CLinkFelt::keyPressEvent(QKeyEvent* pHaendelse)
{
    // Space opens the link and is consumed; every other key goes on to QLabel.
    if (pHaendelse->key() == Qt::Key_Space) {
        Aabn();
        return;
    }
    QLabel::keyPressEvent(pHaendelse);
}

QString CLinkFelt::FejlTekst(int nKode)
{
    // Aabn passes only 2 or 31; the other cases and the numbered default cover any code another
    // caller gives.
    switch (nKode) {
    case 0: return QStringLiteral("The operating system is out\nof memory or resources.");
    case 2: return QStringLiteral("The specified file was not found.");
    case 3: return QStringLiteral("The specified path was not found.");
    case 5: return QStringLiteral("The operating system denied\naccess to the specified file.");
    case 8: return QStringLiteral("There was not enough memory to complete the operation.");
    case 11: return QStringLiteral("The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
    case 26: return QStringLiteral("A sharing violation occurred. ");
    case 27: return QStringLiteral("The filename association is\nincomplete or invalid.");
    case 28: return QStringLiteral("The DDE transaction could not\nbe completed because the request timed out.");
    case 29: return QStringLiteral("The DDE transaction failed.");
    case 30: return QStringLiteral("The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.");
    case 31: return QStringLiteral("There is no application associated\nwith the given filename extension.");
    case 32: return QStringLiteral("The specified dynamic-link library was not found.");
    default: return QStringLiteral("Unknown Error (%1) occurred.").arg(nKode);
    }
}

bool CLinkFelt::Aabn()
{
    // StrictMode refuses malformed addresses instead of repairing them; an address without a
    // scheme, such as a bare host name, is reported as code 2.
    const QUrl adresse(m_strMaal, QUrl::StrictMode);
    // Zero means success; only 2 and 31 are set below.
    int nKode = 0;
    if (!adresse.isValid() || adresse.scheme().isEmpty())
        nKode = 2;
    else if (!QDesktopServices::openUrl(adresse))
        nKode = 31;
    // Success marks the link visited and repaints it in the visited colour.
    if (nKode == 0) {
        m_bBesoegt = true;
        update();
        return true;
    }
    QApplication::beep();
    // The warning carries the enclosing window's title and ends with the code's explanation.
    QMessageBox::warning(this, window()->windowTitle(), QStringLiteral("Unable to open hyperlink:\n\n") + FejlTekst(nKode));
    return false;
}
