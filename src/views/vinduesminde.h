#pragma once
// What a kind's form remembers between sessions in the user's settings: the
// size of its document window, whether it was maximised, and the width of
// each schedule column, kept per kind under its prefix ("Ann", "Ser",
// "Lease").

#include <string>
#include <vector>

#include "views/skemamodel.h"

class QMdiSubWindow;
class QTableView;
class QWidget;

class CVinduesminde {
public:
    // arrKolonner outlives the memory.
    CVinduesminde(std::string strPrefix, const std::vector<SKolonne>& arrKolonner);

    // Reads what is stored; a missing or negative width is none (0).
    void Laes();
    // The stored column widths and window size of the kind (0 = none).
    const std::vector<int>& KolonneBredder() const { return m_arrKolonneBredder; }

    // Gives the list's columns their stored widths, or their default.
    void SaetKolonner(QTableView& liste) const;
    // Notes the list's column widths; writes the settings when one changed.
    void NoterKolonner(const QTableView& liste);
    // The first size of form's document window ramme: the stored one (cut
    // to the document area), maximised as stored, or 1/1.1 of the room to
    // the area's right and bottom edges. The frame never cuts the form.
    void StoerrelseFoerste(QMdiSubWindow& ramme, const QWidget& form);
    // After the document window changed size or was maximised: notes it
    // and writes the settings when it differs from what is stored.
    void NoterRamme(const QMdiSubWindow& ramme);

private:
    void Skriv() const;

    std::string m_strPrefix;
    const std::vector<SKolonne>& m_arrKolonner;
    int m_nBredde = 0, m_nHoejde = 0;
    bool m_bMaksimeret = false;
    std::vector<int> m_arrKolonneBredder;
};
