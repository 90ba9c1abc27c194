#pragma once
// The loan forms' page "Kurs og skat" beside "Datagrundlag", "Beskrivelse"
// and "Hændelser": the bonds' price, price cut, brokerage, fixed costs and
// the proceeds asked for, the contribution as a yearly rate, and the
// figures after tax of the calculated schedule (principal, proceeds, the
// first payment before and after tax, the effective rate after tax and a
// table of the calendar years). The fields are the form's own fields (the
// model's price table binds them, so they commit, refuse and undo as every
// other field); the page only places them and shows the figures. The
// figures are those kalvo-cli prints: none for a loan without price data or
// without a schedule. Leases have no such page.

#include <QWidget>
#include <functional>

#include "model/efterskat.h"

class CAnn;
class CFormvisning;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

class CKursSide : public QWidget {
    Q_OBJECT
public:
    // kurstab: the loan's own "Kurstab + omkostninger" (the serial kind
    // keeps its own); tabel: the user's tax table as it is now.
    CKursSide(const CAnn& laan, std::function<double()> kurstab, std::function<CSkattetabel()> tabel,
              QWidget* pForaelder);

    // Shows the figures of the loan as it is now.
    void Opdater();
    QTableView* Aarstabel() const { return m_pAar; }

private:
    QLineEdit* Felt(int nId) const;

    const CAnn& m_laan;
    std::function<double()> m_kurstab;
    std::function<CSkattetabel()> m_tabel;
    QTableView* m_pAar;
    QStandardItemModel* m_pModel;
    QLabel* m_pPromille;
    QLabel* m_pNote;
};

// Adds the page to a loan form over the page area, shown while its tab is
// chosen, and keeps its figures current: after every change of the
// document and of the schedule. Call before the form binds the price
// table, so the fields exist.
CKursSide* TilfoejKursside(CFormvisning& form, const CAnn& laan, std::function<double()> kurstab);
