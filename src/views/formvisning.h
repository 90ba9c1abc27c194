#pragma once
// The form the three kinds of contract share: built from the kind's dialog
// template, two tab pages ("Datagrundlag", "Beskrivelse"), a calculate
// button, a print-preview button, the rate-change editor and the schedule
// list. Every field is written into the model when it loses the focus, so
// the model always holds what the form shows; a field's text is read and
// written by the kind's field table (model/felter.h), the one the command
// line calculates with. Window size, maximised flag and column widths are
// kept per kind in the user's settings.
//
// A kind's form derives from CFormvisning, passes its description and model
// and binds its field table in its constructor (BindFelter), and implements
// the calculation, the row editor and what a change of the rate timeline
// recalculates.
//
// The parts live beside it: the schedule list's model and copy text
// (skemamodel.h), the ÅOP line (aoplinje.h), the rate-change editor
// (renteeditor.h) and the window and column memory (vinduesminde.h).

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/aop.h"
#include "model/felter.h"
#include "ui/dialogbygger.h"
#include "ui/visning.h"
#include "views/aoplinje.h"
#include "views/renteeditor.h"
#include "views/skemamodel.h"
#include "views/terminflow.h"
#include "views/vinduesminde.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

// The ids of the controls the framework itself drives.
struct SFormIder {
    int m_nFaneblad, m_nListe, m_nBeregn, m_nVisUdskrift, m_nHint;
    int m_nForud, m_nBagud, m_nRenteperiode, m_nTermin, m_nStart, m_nFoerste, m_nRegnskabsAar;
    int m_nNy, m_nRentesats, m_nGyldig, m_nGem, m_nRenteliste, m_nFjern;
    int m_nFokusBeskrivelse;    // the field page "Beskrivelse" puts the focus on
};

struct SFormBeskrivelse {
    const SDialogSkabelon* m_pSkabelon;
    int m_nType;                        // the document's type code of the kind
    std::string m_strNoegle;            // settings prefix: "Ann", "Ser", "Lease"
    SFormIder m_ider;
    std::vector<int> m_arrSideData;     // page 0's controls, labels included
    std::vector<int> m_arrSideBeskrivelse;
    std::vector<SKolonne> m_arrKolonner;
    std::vector<int> m_arrHjaelp;       // controls whose F1 opens their own help context
};

class CFormvisning : public CVisning, public CForloebsform {
    Q_OBJECT
public:
    CFormvisning(CVeboDoc& doc, SFormBeskrivelse beskrivelse, CBeregning& model, QWidget* pForaelder);
    ~CFormvisning() override;

    void IndledendeOpdatering() override;
    std::uint32_t HjaelpKontekst(QWidget* pFokus) const override;
    void FoerGem() override;
    bool KanUdskrive() const override;
    void VisIgen(int nRaekke) override;
    int Markering() const override { return ValgtRaekke(); }

    // CForloebsform
    QWidget* DialogForaelder() override { return this; }
    int ValgtRaekke() const override;
    void OpdaterListe() override;
    void VaelgRaekke(int k) override;
    void MarkerAendret() override;
    bool TilbyderEkstraAfdrag() const override { return static_cast<bool>(m_ekstraAfdragHer); }
    void EkstraAfdragHer(int k) override
    {
        if (m_ekstraAfdragHer) m_ekstraAfdragHer(k);
    }
    // Set by a loan form's events page: begins an extra repayment in row k.
    void SaetEkstraAfdragHer(std::function<void(int)> f) { m_ekstraAfdragHer = std::move(f); }

    template <class T>
    T* Kontrol(int nId) const
    {
        return KontrolMedId<T>(*this, nId);
    }
    QTableView* Liste() const { return m_pListe; }
    const SFormBeskrivelse& Beskrivelse() const { return m_beskrivelse; }
    CBeregning& Model() const { return m_model; }

    // The text of list cell (row, column) as the list shows it.
    virtual QString Celletekst(int nRaekke, int nKolonne) const;
    // The selected rows (all rows when none is) with the header line,
    // tab-separated, as the list shows them: what Ctrl+C copies.
    QString KopiTekst() const;
    // The warnings under the list, one a line; empty while there is none.
    QString AdvarselTekst() const;
    // Shows page 0 ("Datagrundlag") or 1 ("Beskrivelse").
    virtual void VisSide(int nSide);
    // A page of its own (a widget over the page area, shown while tab nSide
    // is chosen): a refusal that names one of its fields shows that page.
    // foersteFelt names the field the focus goes to when the page is chosen.
    void TilfoejSide(int nSide, QWidget* pSide, std::function<QWidget*()> foersteFelt = {})
    {
        m_arrSider.push_back({nSide, pSide});
        m_arrFoersteFelter.push_back({nSide, std::move(foersteFelt)});
    }
    // The field page nSide puts the focus on: on "Datagrundlag" the chosen
    // one of "forudbetalt" and "bagudbetalt".
    QWidget* SidensFoersteFelt(int nSide) const;
    // Commits field nId as when it loses the focus. A text that is not a
    // number of the field's kind, or a value that means nothing there, is
    // refused with a message: the field shows its old value again, keeps
    // the focus, and false is returned.
    bool GemFelt(int nId);
    // The stored column widths and window size of the kind (0 = none).
    const std::vector<int>& KolonneBredder() const { return m_minde.KolonneBredder(); }

protected:
    // Binds the kind's field table: each field commits on focus loss by its
    // row and shows the member's text.
    template <class M>
    void BindFelter(M& model, const SFelttabel<M>& tabel)
    {
        for (const SFelt<M>& f : tabel.m_arrFelter) {
            const SFelt<M>* p = &f;
            TilfoejFelt(f.m_nId, f.m_szNoegle, f.m_art == Feltart::tekst,
                [&model, p](const std::string& str) { return ::GemFelt(model, *p, str); },
                [&model, p] { return FeltTekst(model, *p); },
                [&model, p](const std::string& str) { return ::AfvisFelt(model, *p, str); });
        }
    }
    // Commits the calculate command's fields in their order; false, with
    // the message shown, when a field or the contract holds a value that
    // means nothing: the command then calculates nothing.
    template <class M>
    bool GemBeregnFelter(const M& model, const SFelttabel<M>& tabel)
    {
        for (int nId : tabel.m_arrBeregnOrden)
            if (!GemFelt(nId)) return false;
        if (std::optional<SAfvisning> a = AfvisKontrakt(model, tabel)) {
            VisAfvisning(*a);
            return false;
        }
        return true;
    }
    // Writes each member the calculation reported solved into its field.
    template <class M>
    void SkrivLoeste(const SFelttabel<M>& tabel, unsigned nLoest)
    {
        for (const SFelt<M>& f : tabel.m_arrFelter)
            if (f.m_nLoest & nLoest) VisFelt(f.m_nId);
    }

    // Fills every control from the model.
    virtual void Udfyld();
    // "&Beregn …".
    virtual void Beregn() = 0;
    // Double-click on list row k (k ≥ 0).
    virtual void Dobbeltklik(int) {}
    // After a change of the rate timeline dated dtFra: what the kind
    // recalculates (the rate list's own change is already made).
    virtual void GenberegnFraDato(CDato dtFra) = 0;
    // The radio buttons; true when the stored value changed.
    virtual bool SaetForud(bool bForud);
    virtual int RegnskabsAar() const = 0;
    virtual bool SaetRegnskabsAar(int nIndeks) = 0;
    // The ÅOP figures under the buttons; none for a kind without (leasing).
    virtual std::optional<CAop> Aop() const { return std::nullopt; }
    // The warnings of the kind's model (model/advarsel.h).
    virtual std::vector<std::string> Advarsler() const { return {}; }

    // A calculation built the schedule from the fields (the kinds' Beregn
    // says so when it succeeds): nothing of it is edited or out of date.
    void Beregnet();
    // Runs an edit of the schedule's rows (a row, equal payments from a
    // term): when the rows changed, a later calculation asks first.
    void RetRaekker(const std::function<void()>& ret);
    // Shows the message of a calculation's outcome (OK only).
    void VisBesked(const char* szTekst, const char* szOverskrift);
    // Shows the refusal and puts the focus in the field it names.
    void VisAfvisning(const SAfvisning& a);
    // Shows the member's text in field nId.
    void VisFelt(int nId);
    // After the schedule changed: list (keeping the selection) and ÅOP.
    void OpdaterListeBevarValg();
    // The ÅOP line and the warnings under the list.
    void OpdaterAop();
    void OpdaterAdvarsel();
    void resizeEvent(QResizeEvent* pHaendelse) override;

private:
    struct SBundetFelt {
        int m_nId;
        std::string m_strNoegle;
        bool m_bTekst;
        std::function<bool(const std::string&)> m_gem;
        std::function<std::string()> m_tekst;
        std::function<std::optional<SAfvisning>(const std::string&)> m_afvis;
    };
    void TilfoejFelt(int nId, const char* szNoegle, bool bTekst, std::function<bool(const std::string&)> gem,
                     std::function<std::string()> tekst,
                     std::function<std::optional<SAfvisning>(const std::string&)> afvis);
    const SBundetFelt* Felt(int nId) const;
    QString FeltetsTekst(int nId) const;
    // The field's label as a person reads it ("Beløb"), for the undo step.
    QString Feltnavn(int nId) const;
    void SaetFeltetsTekst(int nId, const QString& str);
    void Forbind();
    // A page chosen: its first field takes the focus before the old page is
    // hidden.
    void SkiftSide(int nSide);
    // "&Beregn …", marking the document changed only when a save would
    // write something else than before.
    void BeregnOgMarker();
    // A field of the contract changed: the schedule is no longer the one
    // the fields give, until a calculation that succeeds (Beregnet).
    void MarkerIkkeBeregnet();
    void GemKolonneBredder();
    void TilpasListe();
    void Kopier();

    SFormBeskrivelse m_beskrivelse;
    CBeregning& m_model;
    std::vector<SBundetFelt> m_arrFelter;
    std::vector<QObject*> m_arrVagter;     // focus-out watchers, removed before the members go
    CSkemaModel m_skema;
    QTableView* m_pListe = nullptr;
    QTabWidget* m_pFaneblad = nullptr;
    QListWidget* m_pRenteliste = nullptr;
    CAopLinje* m_pAop = nullptr;
    QLabel* m_pAdvarsel = nullptr;
    std::function<void(int)> m_ekstraAfdragHer;
    std::vector<std::pair<int, QPointer<QWidget>>> m_arrSider;
    std::vector<std::pair<int, std::function<QWidget*()>>> m_arrFoersteFelter;
    bool m_bInitialiseret = false;
    bool m_bFylder = false;
    bool m_bAfviser = false;    // a refusal's message is open or due: no field commits meanwhile
    bool m_bVedFokusTab = false;    // a field commits because it lost the focus
    // While "&Beregn …" runs, a change is noted here and judged at the end.
    bool m_bUnderBeregning = false;
    bool m_bAendretUnderBeregning = false;
    // The name of the running action for the undo history; empty: the
    // history names it.
    QString m_strHandling;
    CVinduesminde m_minde;
    // Last, so it goes first: its handlers use the flags above.
    std::unique_ptr<CRenteeditor> m_pRenteeditor;
};

