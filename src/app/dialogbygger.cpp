/*
 * Turns a dialog template into widgets. DialogGrundenheder measures the font, Pixels scales each
 * control's dialog units by that measure, and LavKontrol makes a widget for the control's kind.
 * ByggDialog then places the widgets in template order, names each focusable control after the
 * label just before it, fixes the dialog's size and binds F1 to the dialog's help topic. Only the
 * kinds tekst, knap, standardknap, felt, ikon and link get a widget here.
 */
#include "app/dialogbygger.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStyle>

#include "app/hjaelp.h"
#include "app/ikoner.h"
#include "app/linkfelt.h"

QSize DialogGrundenheder(const QFont& skrift)
{
    QFontMetrics fm(skrift);
    // The average over the alphabet, rounded, as Windows measures it.
    int nBredde = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // For an alphabet 338 pixels wide, 338/26 = 13 and (13+1)/2 = 7 pixels per horizontal unit.
    // The vertical unit is the font's line height.
    return {(nBredde / 26 + 1) / 2, fm.height()};
}

namespace {

QRect Pixels(const SKontrol& k, QSize enhed)
{
    // Both conversions round to nearest. With a width of 7, x(10) = (70+2)/4 = 18; with a height
    // of 16, y(10) = (160+4)/8 = 20.
    auto x = [&](int n) { return (n * enhed.width() + 2) / 4; };
    auto y = [&](int n) { return (n * enhed.height() + 4) / 8; };
    // Width and height come from converting both edges and subtracting, so controls that touch in
    // dialog units also touch in pixels.
    return QRect(x(k.m_x), y(k.m_y), x(k.m_x + k.m_cx) - x(k.m_x), y(k.m_y + k.m_cy) - y(k.m_y));
}

QWidget* LavKontrol(QDialog& dlg, const SKontrol& k)
{
    const QString tekst = QString::fromUtf8(k.m_szTekst);
    switch (k.m_type) {
    case Kontroltype::tekst: {
        auto* p = new QLabel(tekst, &dlg);
        // Plain text stops a label's characters from being read as rich text, while the '&' still
        // marks the mnemonic for its buddy.
        p->setTextFormat(Qt::PlainText);
        return p;
    }
    case Kontroltype::standardknap:
    case Kontroltype::knap: {
        auto* p = new QPushButton(tekst, &dlg);
        p->setDefault(k.m_type == Kontroltype::standardknap);
        if (k.m_nId == 1) QObject::connect(p, &QPushButton::clicked, &dlg, &QDialog::accept);
        if (k.m_nId == 2) QObject::connect(p, &QPushButton::clicked, &dlg, &QDialog::reject);
        return p;
    }
    case Kontroltype::felt: {
        auto* p = new QLineEdit(tekst, &dlg);
        if (k.m_nStil & FELT_DEAKTIVERET) p->setEnabled(false);
        if (k.m_nStil & FELT_HOEJRESTILLET) p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (k.m_nStil & FELT_KUN_CIFRE) {
            // Nine digits always fit an int.
            p->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), p));
        }
        return p;
    }
    case Kontroltype::ikon: {
        auto* p = new QLabel(&dlg);
        // The icon is drawn at 32 by 32 pixels and pinned top-left, so a larger control rectangle
        // leaves empty space instead of stretching it.
        p->setPixmap(ProgramIkon().pixmap(32, 32));
        p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return p;
    }
    case Kontroltype::link:
        return new CLinkFelt(tekst, &dlg);
    }
    // Any other kind of control yields no widget.
    return nullptr;
}

bool KanFaaFokus(const QWidget* p)
{
    // A label never qualifies, because QLabel's default focus policy is NoFocus.
    return p && p->focusPolicy() != Qt::NoFocus;
}

} // namespace

void ByggDialog(QDialog& dlg, const SDialogSkabelon& skabelon)
{
    // The template id becomes the object name, as each control's id does below. ID_STATISK
    // controls stay unnamed, so KontrolMedId does not find them.
    dlg.setObjectName(QString::number(skabelon.m_nId));
    dlg.setWindowTitle(QString::fromUtf8(skabelon.m_szTitel));
    // F1, bound below, replaces the title bar's help button.
    dlg.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QSize enhed = DialogGrundenheder(dlg.font());

    QLabel* pVenterPaaMakker = nullptr;
    for (const SKontrol& k : skabelon.m_arrKontroller) {
        QWidget* p = LavKontrol(dlg, k);
        if (k.m_nId != ID_STATISK) p->setObjectName(QString::number(k.m_nId));
        p->setGeometry(Pixels(k, enhed));
        // A label names the control after it: its mnemonic moves there and a
        // screen reader reads it as that control's name.
        if (pVenterPaaMakker && KanFaaFokus(p)) {
            pVenterPaaMakker->setBuddy(p);
            if (p->accessibleName().isEmpty()) p->setAccessibleName(pVenterPaaMakker->text().remove(QLatin1Char('&')));
        }
        // Only a label directly before a control names it; any other control in between clears the
        // pending label.
        pVenterPaaMakker = k.m_type == Kontroltype::tekst ? qobject_cast<QLabel*>(p) : nullptr;
    }
    // The size goes through the same conversion as a control at the origin. For example, 235 by
    // 138 units with units of 7 by 16 gives 411 by 276 pixels, which the user cannot resize.
    dlg.setFixedSize(Pixels({Kontroltype::tekst, 0, "", 0, 0, skabelon.m_cx, skabelon.m_cy}, enhed).size());

    // F1 in a dialog asks for the dialog's own topic.
    const int nId = skabelon.m_nId;
    auto* pF1 = new QShortcut(QKeySequence(Qt::Key_F1), &dlg);
    // The id is copied into the lambda, so the slot does not depend on the template once the
    // dialog is built.
    QObject::connect(pF1, &QShortcut::activated, &dlg, [nId] { CHjaelp::Vis(HjaelpKontekstRessource(nId)); });
}
