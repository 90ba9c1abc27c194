#pragma once
// The view of a document: the widget inside a document window. The main
// window routes every command to the active view first, by command id; what
// the view does not handle falls to the document window and then to the
// main window, and a command nobody handles stays disabled.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "report/tegneflade.h"

class CVeboDoc;
class QPrinter;

struct CKommandoTilstand {
    bool m_bAktiv = true;
    bool m_bMarkeret = false;
    // The item's text while this view is active; empty keeps the menu's own.
    QString m_strTekst;
};

class CVisning : public QWidget {
    Q_OBJECT
public:
    // The view sets the document's type code to its own kind.
    CVisning(CVeboDoc& doc, int nType, QWidget* pForaelder = nullptr);

    CVeboDoc& Dokument() { return m_doc; }

    // Runs once, after the document window exists: bind the model, fill the
    // controls, size the window.
    virtual void IndledendeOpdatering() {}

    // True when the view handles nId; then it fills in the state.
    virtual bool OpdaterKommando(int nId, CKommandoTilstand& tilstand);
    // True when the view handled nId.
    virtual bool UdfoerKommando(int nId);

    // Printing, preview and "Gem som PDF..." share one drawing routine: the
    // document's report (CRapport) laid out with the user's report font and
    // margins, a counting pass first, then every page from the top.
    //
    // KanUdskrive: whether "&Udskriv...", "&Vis udskrift" and "Gem som
    // PDF..." are enabled while this view is active; here, whether the
    // document's schedule has rows. A form needs to override nothing else,
    // but emits KommandoerAendret when its schedule gains or loses its rows
    // (after a calculation), so the main window asks again.
    virtual bool KanUdskrive() const;
    // Draws the pages the printer asks for (its page range, or all).
    virtual void Udskriv(QPrinter& printer);
    // Writes every page as an A4 PDF to strSti, the same pages kalvo-cli
    // report writes; false with a Danish message otherwise.
    virtual bool SkrivPdf(const QString& strSti, QString& strFejl);

    // Opens the print preview of this view's document. The forms'
    // "&Vis udskrift..." (annuity, serial) and "&Vis fordeling på
    // regnskabsår..." (leasing) buttons call this; the main window answers
    // VisUdskriftOensket with its preview, exactly as KMD_VIS_UDSKRIFT does.
    void VisUdskrift() { emit VisUdskriftOensket(); }

    // F1 on pFokus: the control's help context, or 0 for the window's own.
    virtual std::uint32_t HjaelpKontekst(QWidget* pFokus) const;

    // Before the document is saved: commit the field being edited.
    virtual void FoerGem() {}

    // Where the view reads the report font, margins and tax rate when it
    // prints: the user's settings, handed down by the main window when it
    // takes the view's window in. Asked at each print, so a change of the
    // settings shows in the next one; without a source the view prints
    // with the defaults.
    void SaetRapportIndstillinger(std::function<CRapportIndstillinger()> hent) { m_hentRapport = std::move(hent); }
    CRapportIndstillinger RapportIndstillinger() const;

    // After undo or redo put the document back: show it again, every
    // control and the schedule list, with row nRaekke selected (-1: none).
    virtual void VisIgen(int /*nRaekke*/) {}
    // The selected schedule row, or -1.
    virtual int Markering() const { return -1; }

signals:
    // The view's command states changed (the main window asks again).
    void KommandoerAendret();
    // The view asks for its print preview (see VisUdskrift).
    void VisUdskriftOensket();
    // The view changed the document (a committed field, a calculation, a
    // row): a step of its undo history, named strHandling ("Beregn
    // låneforløb") or, when empty, after the command or control in use.
    void DokumentAendret(const QString& strHandling);

protected:
    CVeboDoc& m_doc;

private:
    std::function<CRapportIndstillinger()> m_hentRapport;
};
