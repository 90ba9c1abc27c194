/*
 * A line, hidden until it has something to show, that puts a loan's ÅOP, total credit cost and
 * total amount repayable into one selectable plain-text label. Vis fills it or clears and hides
 * it.
 */
#include "views/aoplinje.h"

#include <QLabel>

#include "core/talformat.h"

namespace {

QString Q(const std::string& str)
{
    return QString::fromStdString(str);
}

} // namespace

CAopLinje::CAopLinje(QWidget* pForaelder) : QWidget(pForaelder)
{
    setObjectName(QStringLiteral("aop"));
    m_pTekst = new QLabel(this);
    m_pTekst->setTextFormat(Qt::PlainText);
    m_pTekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pTekst->setAccessibleName(QStringLiteral("ÅOP"));
    hide();
}

void CAopLinje::Vis(const std::optional<CAop>& aop, bool bHarRaekker)
{
    // No ÅOP, an ÅOP that does not apply, or an empty schedule clears the text and hides the line.
    if (!aop || !aop->m_bGaelder || !bHarRaekker) {
        m_pTekst->clear();
        hide();
        return;
    }
    // An amount the calculation could not determine is shown in words instead of as a number.
    auto beloeb = [&](const std::optional<double>& d) {
        return d ? Q(FormatBeloeb(*d)) : QStringLiteral("kan ikke bestemmes");
    };
    QString str = QStringLiteral("ÅOP: ") + Q(AopTekst(*aop));
    if (ErOverLoftet(*aop)) str += QStringLiteral(" (over loftet for forbrugslån)");
    str += QStringLiteral("     Samlede kreditomkostninger: ") + beloeb(aop->m_dKreditomkostninger);
    str += QStringLiteral("     Samlet tilbagebetalingsbeløb: ") + beloeb(aop->m_dSamletTilbagebetaling);
    m_pTekst->setText(str);
    m_pTekst->setAccessibleDescription(str);
    // The label takes the widget's rectangle as it is at each call to Vis.
    m_pTekst->setGeometry(rect());
    show();
}

QString CAopLinje::Tekst() const
{
    return m_pTekst->text();
}
