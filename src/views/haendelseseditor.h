#pragma once
// The events editor of the loan forms: a page "Hændelser" beside
// "Datagrundlag" and "Beskrivelse" with the list of the loan's events (date
// and text) and the fields of one event, saved with "Gem", removed with
// "Fjern", a new one begun with "Ny" — the rate-change editor's way. An
// event is checked against the loan before it joins the list; a refused one
// changes nothing. Leases have no events and no such page.

#include <QWidget>
#include <functional>

#include "core/dato.h"

class CBeregning;
class CFormvisning;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class CHaendelsesEditor : public QWidget {
    Q_OBJECT
public:
    CHaendelsesEditor(CBeregning& model, bool bSerie, QWidget* pForaelder);

    // Fills the list from the model and begins a new event.
    void Fyld();
    // Begins a new extra repayment dated dt ("Ekstraordinært afdrag her...")
    // and puts the focus on its amount.
    void BegyndEkstraAfdrag(CDato dt);
    QListWidget* Liste() const { return m_pListe; }

signals:
    // An event was saved or removed: the form recalculates.
    void Aendret();

private:
    void VisHaendelse(int nLinje);
    void Ny();
    void Gem();
    void Fjern();
    void OpdaterArt();
    int Valgt() const;

    CBeregning& m_model;
    bool m_bSerie;
    bool m_bFylder = false;
    QListWidget* m_pListe;
    QComboBox* m_pArt;
    QLabel* m_pFraTekst;
    QDateEdit* m_pFra;
    QLabel* m_pTilTekst;
    QDateEdit* m_pTil;
    QLabel* m_pBeloebTekst;
    QLineEdit* m_pBeloeb;
    QLabel* m_pBeholdTekst;
    QComboBox* m_pBehold;
};

// Adds the page "Hændelser" to a loan form: the editor over the page area,
// shown while its tab is chosen, and the list's context-menu entry
// "Ekstraordinært afdrag her..." that opens it on the chosen row's first
// day. genberegn runs after every change of the events.
CHaendelsesEditor* TilfoejHaendelsesside(CFormvisning& form, bool bSerie, std::function<void()> genberegn);
