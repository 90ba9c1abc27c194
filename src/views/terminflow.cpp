#include "views/terminflow.h"

#include <QMessageBox>
#include <algorithm>
#include <QPushButton>
#include <cmath>
#include <functional>

#include "doc/vebodoc.h"
#include "model/ann.h"
#include "model/raekkeregler.h"
#include "model/ser.h"
#include "views/ensdlg.h"
#include "views/termindlg.h"
#include "views/udbetaldlg.h"
#include "views/valgdlg.h"

namespace {

// What differs between the kinds: the amount a row edit carries to later
// rows (the payment, or a serial loan's principal) and the rules that
// follow an edit or level the payments (model/raekkeregler.h).
struct SArt {
    int m_nArt;
    double CTermin::*m_pVaerdi;
    std::function<bool(int k, bool bSamme, double dFoer, const FremoverSpoergsmaal&)> m_foelg;
    std::function<void(int)> m_ens;

    bool ErSerie() const { return m_nArt == CVeboDoc::serie; }
};

SArt Annuitet(CAnn& m)
{
    return {CVeboDoc::annuitet, &CTermin::m_dYdelse,
            [&m](int k, bool bSamme, double dFoer, const FremoverSpoergsmaal& f) {
                return FoelgRaekkeAnnuitet(m, k, bSamme, dFoer, f);
            },
            [&m](int k) { EnsYdelserFraAnnuitet(m, k); }};
}

SArt Serie(CSer& m)
{
    return {CVeboDoc::serie, &CTermin::m_dAfdrag,
            [&m](int k, bool bSamme, double dFoer, const FremoverSpoergsmaal& f) {
                return FoelgRaekkeSerie(m, k, bSamme, dFoer, f);
            },
            [&m](int k) { EnsAfdragFraSerie(m, k); }};
}

SArt Leasing(CLeasing& m)
{
    return {CVeboDoc::leasing, &CTermin::m_dYdelse,
            [&m](int k, bool bSamme, double dFoer, const FremoverSpoergsmaal& f) {
                return FoelgRaekkeLeasing(m, k, bSamme, dFoer, f);
            },
            [&m](int k) { EnsYdelserFraLeasing(m, k); }};
}

int AntalRaekker(const CBeregning& m)
{
    return static_cast<int>(m.m_arrTerminer.size());
}

// Row k as it was before the dialog, for deciding afterwards whether the
// list shows anything new.
struct SFoer {
    double m_dVaerdi;
    std::string m_strInformation;
    double m_dGebyr;
    int m_nRaekker;
};

SFoer Noter(const CBeregning& m, int k, const SArt& art)
{
    const CTermin& t = m.m_arrTerminer[k];
    return {t.*art.m_pVaerdi, t.m_strInformation, t.m_dGebyr, AntalRaekker(m)};
}

bool Aendret(const CBeregning& m, int k, const SFoer& foer, bool bSamme, const SArt& art)
{
    if (bSamme || AntalRaekker(m) != foer.m_nRaekker) return true;
    const CTermin& t = m.m_arrTerminer[k];
    return t.m_strInformation != foer.m_strInformation || std::fabs(t.m_dGebyr - foer.m_dGebyr) > 0.01
        || std::fabs(t.*art.m_pVaerdi - foer.m_dVaerdi) > 0.01;
}

void VisRaekke(CForloebsform& form, const CBeregning& m, int k)
{
    form.OpdaterListe();
    if (AntalRaekker(m) > 0) form.VaelgRaekke(std::min(k, AntalRaekker(m) - 1));
    form.MarkerAendret();
}

// The edited row k leads; the rest follows it, asking what shall give.
void Tilpas(CForloebsform& form, int k, bool bSamme, const SFoer& foer, const SArt& art)
{
    const int nArt = art.m_nArt;
    art.m_foelg(k, bSamme, foer.m_dVaerdi, [&form, nArt] { return SpoergFremover(nArt, form.DialogForaelder()); });
}

void RetLaaneTermin(CForloebsform& form, CBeregning& m, int k, const SArt& art)
{
    if (k < 0 || k >= AntalRaekker(m)) return;
    const SFoer foer = Noter(m, k, art);
    CTerminDlg dlg(m, k, art.ErSerie(), form.DialogForaelder());
    if (form.TilbyderEkstraAfdrag()) dlg.TilbydEkstraAfdrag();
    bool bSamme = false;
    const int nSvar = dlg.exec();
    if (nSvar == CTerminDlg::EKSTRA_AFDRAG) {
        form.EkstraAfdragHer(k);
        return;
    }
    if (nSvar == QDialog::Accepted) {
        dlg.Overfoer(m.m_arrTerminer[k]);
        bSamme = dlg.SammeForResten();
        Tilpas(form, k, bSamme, foer, art);
    }
    if (Aendret(m, k, foer, bSamme, art)) VisRaekke(form, m, k);
}

void EnsFra(CForloebsform& form, CBeregning& m, const SArt& art)
{
    const int nRaekker = AntalRaekker(m);
    if (nRaekker == 0) return;
    // The irregular row has no term number.
    const int f = m.m_arrTerminer[0].m_bSkaev ? 1 : 0;
    const int nMaks = nRaekker - f;
    if (nMaks < 1) return;
    const int nValgt = form.ValgtRaekke();
    int nTermin = (nValgt >= 0 ? nValgt + 1 : -1) - f;
    if (nTermin <= 0) nTermin = 1;

    CEnsDlg dlg(nTermin, nMaks, art.ErSerie(), form.DialogForaelder());
    if (dlg.exec() != QDialog::Accepted || dlg.Resultat() < 0) return;
    const int k = dlg.Resultat() + f;
    const std::vector<CTermin> arrFoer = m.m_arrTerminer;
    art.m_ens(k);
    form.OpdaterListe();
    if (nValgt >= 0 && nValgt < AntalRaekker(m)) form.VaelgRaekke(nValgt);
    // Levelled payments cannot be rebuilt from the fields; a document closed
    // without saving them would lose them silently.
    if (m.m_arrTerminer != arrFoer) form.MarkerAendret();
}

} // namespace

void RetTerminAnnuitet(CForloebsform& form, CAnn& model, int k)
{
    RetLaaneTermin(form, model, k, Annuitet(model));
}

void RetTerminSerie(CForloebsform& form, CSer& model, int k)
{
    RetLaaneTermin(form, model, k, Serie(model));
}

void RetTerminLeasing(CForloebsform& form, CLeasing& model, int k)
{
    if (k < 0 || k >= AntalRaekker(model)) return;
    const SArt art = Leasing(model);
    const SFoer foer = Noter(model, k, art);
    CTerminDlg dlg(model, k, false, form.DialogForaelder());
    bool bSamme = false;
    if (dlg.exec() == QDialog::Accepted) {
        dlg.Overfoer(model.m_arrTerminer[k]);
        bSamme = dlg.SammeForResten();
        // The last row only has to end near the residual value; when it does,
        // nothing else needs to move.
        if (SidsteLeasingraekkeRammer(model, k)) {
            VisRaekke(form, model, k);
            return;
        }
        Tilpas(form, k, bSamme, foer, art);
    }
    const bool bSpoerg = k != AntalRaekker(model) - 1;
    // A fit to the residual value changes later rows; show and keep it even
    // when row k itself is as it was.
    const bool bTilpasset = model.KontrollerRestvaerdi(k, bSpoerg, JaNejDialog(form.DialogForaelder()));
    if (bTilpasset || Aendret(model, k, foer, bSamme, art)) VisRaekke(form, model, k);
}

void EnsYdelserAnnuitet(CForloebsform& form, CAnn& model)
{
    EnsFra(form, model, Annuitet(model));
}

void EnsAfdragSerie(CForloebsform& form, CSer& model)
{
    EnsFra(form, model, Serie(model));
}

void EnsYdelserLeasing(CForloebsform& form, CLeasing& model)
{
    EnsFra(form, model, Leasing(model));
}

void UdbetalLaan(QWidget* pForaelder, CAnn& model, bool bSerie)
{
    CUdbetalDlg dlg(model, bSerie, pForaelder);
    dlg.exec();
}

void UdbetalLeasing(QWidget* pForaelder, CLeasing& model)
{
    CUdbetalDlg dlg(model, pForaelder);
    dlg.exec();
}

JaNejSpoergsmaal JaNejDialog(QWidget* pForaelder)
{
    return [pForaelder](const std::string& strTekst, const std::string& strOverskrift) {
        QMessageBox boks(QMessageBox::Warning, QString::fromStdString(strOverskrift), QString::fromStdString(strTekst),
                         QMessageBox::NoButton, pForaelder);
        QPushButton* pJa = boks.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton* pNej = boks.addButton(QStringLiteral("&Nej"), QMessageBox::NoRole);
        boks.setDefaultButton(pJa);
        boks.setEscapeButton(pNej);
        boks.exec();
        return boks.clickedButton() == pJa;
    };
}
