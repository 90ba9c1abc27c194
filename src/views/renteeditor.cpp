/*
 * Keeps the rate-change list widget, its rate field and its valid-from date in step with the
 * model's m_arrRenter. Forbind wires the buttons, the list's row changes and a focus watcher on
 * the rate field. Fyld rebuilds the list from the model, VisRente shows one entry, and NyRente
 * clears the choice for a new one. m_bFylder and m_bAfviser are shared by reference with the form:
 * m_bFylder is raised around list changes made by code, so the row handler ignores them, and
 * m_bAfviser stops a rejection from starting a second one. Each save or removal reports an undo
 * text and a date to recalculate from through the form's callbacks.
 */
#include "views/renteeditor.h"

#include <QDate>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/tallaesning.h"
#include "core/talformat.h"
#include "model/afvisning.h"
#include "model/beregning.h"
#include "model/renteliste.h"
#include "views/fokustab.h"

namespace {

QDate TilQDate(const CDato& dt)
{
    // An invalid date gives a null QDate, which VisRente checks before setting it.
    if (!dt.ErGyldig()) return {};
    return QDate(dt.Aar(), dt.Maaned(), dt.DagIMaaned());
}

CDato FraQDate(const QDate& d)
{
    return CDato(d.year(), d.month(), d.day());
}

QString Q(const std::string& str)
{
    return QString::fromStdString(str);
}

// A rate-change line: its date, two spaces, the rate.
QString RenteLinje(const CDato& dt, const std::string& strSats)
{
    return Q(dt.Format("%d/%m-%y")) + QStringLiteral("  ") + Q(strSats);
}

// The undo step of a saved rate change: "Fortryd renteændring", where the
// button's own word ("Gem") read as undoing a save of the document.
const QString RENTEAENDRING = QStringLiteral("renteændring");

} // namespace

CRenteeditor::CRenteeditor(CBeregning& model, SKontroller kontroller, SForm form, bool& bFylder, bool& bAfviser)
    : m_model(model), m_k(kontroller), m_form(std::move(form)), m_bFylder(bFylder), m_bAfviser(bAfviser)
{
    Forbind();
}

CRenteeditor::~CRenteeditor()
{
    // The rate field may lose the focus while the form is torn down.
    delete m_pVagt;
}

void CRenteeditor::Forbind()
{
    connect(m_k.m_pNy, &QPushButton::clicked, this, [this] {
        NyRente();
        // The new rate is typed next, whether "Ny" was clicked or reached by its key.
        m_k.m_pSats->setFocus(Qt::OtherFocusReason);
        m_k.m_pSats->selectAll();
    });
    connect(m_k.m_pGem, &QPushButton::clicked, this, &CRenteeditor::GemRente);
    connect(m_k.m_pFjern, &QPushButton::clicked, this, &CRenteeditor::FjernRente);
    connect(m_k.m_pListe, &QListWidget::currentRowChanged, this, [this](int n) {
        if (!m_bFylder && n >= 0) VisRente(n);
    });
    m_pVagt = CFokusTab::Ved(m_k.m_pSats, [this] { SatsForladt(); });
}

void CRenteeditor::SatsForladt()
{
    QLineEdit* p = m_k.m_pSats;
    // A loss of focus while the rejection message is up returns here without acting.
    if (m_bAfviser) return;
    const std::optional<double> x = LaesTal(p->text().toStdString(), Talart::sats);
    if (x) {
        p->setText(Q(FormatRentesats(*x)));
        return;
    }
    // The rate of the selected change, or none, stays.
    const int n = m_k.m_pListe->currentRow();
    const auto& arr = m_model.m_arrRenter;
    // The typed text is kept before the field is reset, so the message can name it.
    const QString strTekst = p->text();
    p->setText(n >= 0 && n < static_cast<int>(arr.size()) ? Q(FormatRentesats(arr[static_cast<std::size_t>(n)].m_dRentesats))
                                                          : QStringLiteral("0,00"));
    m_bAfviser = true;
    m_form.m_visBesked(AfvisTekst("rentesats", strTekst.toStdString(), Talart::sats).m_strBesked);
    m_bAfviser = false;
    // The focus goes back to the field so the rate can be typed again.
    p->setFocus(Qt::OtherFocusReason);
    p->selectAll();
}

void CRenteeditor::Fyld()
{
    m_bFylder = true;
    m_k.m_pListe->clear();
    for (const CRente& r : m_model.m_arrRenter) m_k.m_pListe->addItem(RenteLinje(r.m_dtGyldigFra, FormatRentesats(r.m_dRentesats)));
    m_bFylder = false;
    // After filling, the last entry is chosen; an empty list starts a new entry instead.
    if (m_k.m_pListe->count() > 0) {
        m_k.m_pListe->setCurrentRow(m_k.m_pListe->count() - 1);
        VisRente(m_k.m_pListe->count() - 1);
    } else {
        NyRente();
    }
}

void CRenteeditor::VisRente(int nLinje)
{
    if (nLinje < 0 || nLinje >= static_cast<int>(m_model.m_arrRenter.size())) return;
    const CRente& r = m_model.m_arrRenter[static_cast<std::size_t>(nLinje)];
    m_k.m_pSats->setText(Q(FormatRentesats(r.m_dRentesats)));
    // An invalid date leaves the date field as it was.
    if (QDate d = TilQDate(r.m_dtGyldigFra); d.isValid()) m_k.m_pGyldig->setDate(d);
}

void CRenteeditor::NyRente()
{
    m_bFylder = true;
    // With no row and no selection, GemRente treats the next save as a new entry.
    m_k.m_pListe->setCurrentRow(-1);
    m_k.m_pListe->clearSelection();
    m_bFylder = false;
    m_k.m_pSats->setText(QStringLiteral("0,00"));
    m_k.m_pGyldig->setDate(TilQDate(IDag()));
}

void CRenteeditor::GemRente()
{
    QListWidget* pListe = m_k.m_pListe;
    // An unreadable, zero or negative rate saves nothing.
    const double r = LaesTal(m_k.m_pSats->text().toStdString(), Talart::sats).value_or(0);
    if (r <= 0) return;
    const CDato d = FraQDate(m_k.m_pGyldig->date());
    const QString t = RenteLinje(d, FormatBeloeb(r));
    // The current row counts only while something is selected.
    const int s = pListe->selectionModel()->hasSelection() ? pListe->currentRow() : -1;

    auto indsaet = [&](const CRente& ny) {
        // The list item goes in at the same index IndsaetRente gives, so the list and the model
        // keep one order.
        const int n = IndsaetRente(m_model.m_arrRenter, ny);
        m_bFylder = true;
        pListe->insertItem(n, t);
        pListe->setCurrentRow(n);
        m_bFylder = false;
    };
    if (s < 0 || s >= static_cast<int>(m_model.m_arrRenter.size())) {
        CRente ny;
        ny.m_dtGyldigFra = d;
        ny.m_dRentesats = r;
        indsaet(ny);
        m_form.m_aendret(RENTEAENDRING);
        m_form.m_genberegn(d);
        return;
    }
    if (pListe->item(s)->text() == t) return;
    CRente& valgt = m_model.m_arrRenter[static_cast<std::size_t>(s)];
    // The same date, with the same Status, only replaces the rate in place.
    if (valgt.m_dtGyldigFra == d && valgt.m_dtGyldigFra.Status() == d.Status()) {
        valgt.m_dRentesats = r;
        m_bFylder = true;
        pListe->item(s)->setText(t);
        pListe->setCurrentRow(s);
        m_bFylder = false;
        m_form.m_aendret(RENTEAENDRING);
        m_form.m_genberegn(d);
        return;
    }
    const CDato o = valgt.m_dtGyldigFra;
    CRente flyttet = valgt;
    flyttet.m_dtGyldigFra = d;
    flyttet.m_dRentesats = r;
    // The entry is removed and inserted again, so a moved date takes its sorted place. The
    // recalculation starts from the date that GenberegnFraFlytning derives from the old and new
    // dates.
    m_model.m_arrRenter.erase(m_model.m_arrRenter.begin() + s);
    m_bFylder = true;
    delete pListe->takeItem(s);
    m_bFylder = false;
    indsaet(flyttet);
    m_form.m_aendret(RENTEAENDRING);
    m_form.m_genberegn(GenberegnFraFlytning(m_model, o, d));
}

void CRenteeditor::FjernRente()
{
    QListWidget* pListe = m_k.m_pListe;
    const int s = pListe->selectionModel()->hasSelection() ? pListe->currentRow() : -1;
    if (s < 0 || s >= static_cast<int>(m_model.m_arrRenter.size())) return;
    const CDato dt = m_model.m_arrRenter[static_cast<std::size_t>(s)].m_dtGyldigFra;
    m_model.m_arrRenter.erase(m_model.m_arrRenter.begin() + s);
    m_bFylder = true;
    delete pListe->takeItem(s);
    m_bFylder = false;
    // After a removal the choice is cleared, and the schedule is recalculated from the removed
    // entry's date.
    NyRente();
    m_form.m_genberegn(dt);
    m_form.m_aendret(QStringLiteral("fjernet renteændring"));
}
