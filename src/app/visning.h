#pragma once
// The view of a document: the widget inside a document window. The main
// window routes every command to the active view first, by command id; what
// the view does not handle falls to the document window and then to the
// main window, and a command nobody handles stays disabled.

#include <QWidget>
#include <cstdint>

class CVeboDoc;
class QPrinter;

struct CKommandoTilstand {
    bool m_bAktiv = true;
    bool m_bMarkeret = false;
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

    // Printing and preview share one drawing routine: the view lays out its
    // report and draws every page on the printer it is given.
    virtual bool KanUdskrive() const { return false; }
    virtual void Udskriv(QPrinter& printer);

    // F1 on pFokus: the control's help context, or 0 for the window's own.
    virtual std::uint32_t HjaelpKontekst(QWidget* pFokus) const;

    // Before the document is saved: commit the field being edited.
    virtual void FoerGem() {}

signals:
    // The view's command states changed (the main window asks again).
    void KommandoerAendret();

protected:
    CVeboDoc& m_doc;
};

// Stands in for the form of its kind until the forms exist: shows the kind
// and the main figures of the live model.
class CPladsholderVisning : public CVisning {
    Q_OBJECT
public:
    CPladsholderVisning(CVeboDoc& doc, int nType, QWidget* pForaelder = nullptr);
    void IndledendeOpdatering() override;
};
