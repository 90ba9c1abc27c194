/*
 * VisSammenligning makes a compare window only when the main window has none as a direct child,
 * and otherwise raises the existing one. OpdaterSammenligning refills it from the open windows,
 * and FoelgForloeb ties a form's model resets to that refill. KanOmlaegge and VisOmlaegning open
 * the restructuring dialog on the active loan, with the other open documents offered alongside.
 */
#include "app/sammenligning.h"

#include <QTableView>

#include "app/childframe.h"
#include "app/mainframe.h"
#include "doc/vebodoc.h"
#include "views/formvisning.h"
#include "views/omlaegningsdlg.h"
#include "views/sammenligningsvindue.h"

namespace {

CSammenligningsvindue* Vindue(const CMainFrame& ramme)
{
    // The window is looked up each time rather than stored, so one closed and deleted through
    // WA_DeleteOnClose is not found, and the next call makes a new one.
    return ramme.findChild<CSammenligningsvindue*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void VisSammenligning(CMainFrame& ramme)
{
    CSammenligningsvindue* p = Vindue(ramme);
    if (!p) {
        p = new CSammenligningsvindue(&ramme);
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->setWindowFlag(Qt::Window);
    }
    // The window is shown before it is filled, because OpdaterSammenligning skips a hidden window.
    p->show();
    OpdaterSammenligning(ramme);
    p->raise();
    p->activateWindow();
}

// The open documents in window order.
void OpdaterSammenligning(CMainFrame& ramme)
{
    CSammenligningsvindue* p = Vindue(ramme);
    if (!p || !p->isVisible()) return;
    std::vector<const CVeboDoc*> arrDok;
    std::vector<QString> arrTitler;
    for (CChildFrame* pVindue : ramme.Vinduer()) {
        arrDok.push_back(&pVindue->Visning()->Dokument());
        arrTitler.push_back(pVindue->VistTitel());
    }
    // The settings' tax table, as every view has it.
    if (!ramme.Vinduer().empty())
        p->SaetSkattetabel(ramme.Vinduer().front()->Visning()->RapportIndstillinger().m_skattetabel);
    p->SaetDokumenter(std::move(arrDok), std::move(arrTitler));
}

void FoelgForloeb(CMainFrame& ramme, CVisning& visning)
{
    // The form's list model is reset after every change of the schedule
    // (a calculation, an edited row, a rate change).
    auto* pForm = qobject_cast<CFormvisning*>(&visning);
    if (!pForm || !pForm->Liste() || !pForm->Liste()->model()) return;
    // The main window is the context, so the link lasts while both the model and the main window
    // exist.
    QObject::connect(pForm->Liste()->model(), &QAbstractItemModel::modelReset, &ramme,
                     [&ramme] { OpdaterSammenligning(ramme); });
}

bool KanOmlaegge(const CMainFrame& ramme)
{
    CChildFrame* pVindue = ramme.AktivtVindue();
    if (!pVindue) return false;
    const CVeboDoc& doc = pVindue->Visning()->Dokument();
    const bool bLaan = doc.m_nType == CVeboDoc::annuitet || doc.m_nType == CVeboDoc::serie;
    // True only for an annuity or serial loan with a model whose schedule has at least one term.
    return bLaan && doc.AktivModel() && !doc.AktivModel()->m_arrTerminer.empty();
}

void VisOmlaegning(CMainFrame& ramme)
{
    if (!KanOmlaegge(ramme)) return;
    CChildFrame* pAktivt = ramme.AktivtVindue();
    std::vector<std::pair<QString, const CVeboDoc*>> arrAndre;
    for (CChildFrame* p : ramme.Vinduer())
        if (p != pAktivt) arrAndre.push_back({p->VistTitel(), &p->Visning()->Dokument()});
    COmlaegningsDlg dlg(pAktivt->Visning()->Dokument(), arrAndre, &ramme);
    dlg.SaetSkattetabel(pAktivt->Visning()->RapportIndstillinger().m_skattetabel);
    dlg.exec();
}
