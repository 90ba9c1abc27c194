#include "views/grafside.h"

#include <QTabBar>
#include <QTableView>
#include <QTabWidget>

#include "report/graf.h"
#include "report/tegneflade.h"
#include "views/formvisning.h"
#include "views/grafpanel.h"
#include "res/serieleasingformer.h"

namespace {

const char* const GRAFSIDE = "Grafside";

void Tegn(CFormvisning& form, CGrafpanel& panel)
{
    const CSkattetabel tabel = form.RapportIndstillinger().m_skattetabel;
    panel.SaetGrafer(DokumentGrafer(form.Dokument(), &tabel));
}

} // namespace

CGrafpanel* TilfoejGrafside(CFormvisning& form)
{
    auto* pFaneblad = form.Kontrol<QTabWidget>(form.Beskrivelse().m_ider.m_nFaneblad);
    // The debt, interest and principal, and for a loan with a price the payments after tax.
    auto* pPanel = new CGrafpanel(3, &form);
    pPanel->setObjectName(QLatin1String(GRAFSIDE));
    pPanel->setProperty(SIDE_HJAELP, static_cast<int>(ID_SIDE_GRAF));
    const int nSide = pFaneblad->addTab(new QWidget, QStringLiteral("Graf"));
    // Over the page area, under the tabs, like the controls of the other pages.
    const QRect g = pFaneblad->geometry();
    const int nFaner = pFaneblad->tabBar()->sizeHint().height();
    pPanel->setGeometry(g.x() + 2, g.y() + nFaner + 2, g.width() - 4, g.height() - nFaner - 4);
    pPanel->hide();
    pPanel->raise();
    form.TilfoejSide(nSide, pPanel, [pPanel] { return pPanel->FoersteFelt(); });
    QObject::connect(pFaneblad, &QTabWidget::currentChanged, pPanel, [&form, pPanel, nSide](int n) {
        pPanel->setVisible(n == nSide);
        if (n != nSide) return;
        Tegn(form, *pPanel);
        pPanel->FoersteFelt()->setFocus(Qt::TabFocusReason);
    });
    // The list's model is reset after every change of the schedule.
    if (form.Liste() && form.Liste()->model())
        QObject::connect(form.Liste()->model(), &QAbstractItemModel::modelReset, pPanel, [&form, pPanel] {
            if (pPanel->isVisible()) Tegn(form, *pPanel);
        });
    return pPanel;
}
