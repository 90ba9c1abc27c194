#pragma once
// The rate-change editor of a form: the list of the rate timeline's changes
// ("Renteforløb", date and rate a line, in date order), a rate field, a
// date field and the buttons that add, store and remove a change. Each
// change is written into the model at once; the form then recalculates
// what the change touches.

#include <QObject>
#include <functional>
#include <string>

#include "core/dato.h"

class CBeregning;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

class CRenteeditor : public QObject {
public:
    // The editor's controls; they belong to the form and outlive the editor.
    struct SKontroller {
        QListWidget* m_pListe;
        QLineEdit* m_pSats;
        QDateEdit* m_pGyldig;
        QPushButton* m_pNy;
        QPushButton* m_pGem;
        QPushButton* m_pFjern;
    };
    // What the editor asks of its form.
    struct SForm {
        // The document changed: a step of the undo history named
        // strHandling ("renteændring", never the button's "Gem").
        std::function<void(const QString& strHandling)> m_aendret;
        // After a change of the rate timeline dated dtFra: what the kind
        // recalculates.
        std::function<void(CDato dtFra)> m_genberegn;
        // Shows a refusal's message (modal).
        std::function<void(const std::string& strBesked)> m_visBesked;
    };
    // bFylder and bAfviser are the form's: while bFylder the form fills its
    // controls (no change is the user's), while bAfviser a refusal's message
    // is open (no field commits). Both outlive the editor.
    CRenteeditor(CBeregning& model, SKontroller kontroller, SForm form, bool& bFylder, bool& bAfviser);
    ~CRenteeditor() override;

    // Fills the list from the model and shows its last change (or a new,
    // empty one when there is none).
    void Fyld();

private:
    void Forbind();
    void VisRente(int nLinje);
    void NyRente();
    void GemRente();
    void FjernRente();
    void SatsForladt();

    CBeregning& m_model;
    SKontroller m_k;
    SForm m_form;
    bool& m_bFylder;
    bool& m_bAfviser;
    QObject* m_pVagt = nullptr;     // the rate field's focus-out watcher
};
