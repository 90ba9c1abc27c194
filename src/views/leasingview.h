#pragma once
// The leasing form (template 103): the shared form with the leasing input
// rules behind its fields, the leasing calculation with its first-payment
// question, row editing and equal payments with the residual-value check,
// the payout dialog, and the rate-change follow-up.
//
// What differs from the loan forms:
//   "B&eløb"         shows and takes the leasing amount (financed amount +
//                    down payment)
//   "&Udbetaling"    exists only for payments in arrears, on page 0
//   "Restværdi"      an asset value at end that equalled it follows it
//   the list         ten columns; row 0's payment and total include the
//                    down payment, which the model's row does not hold

#include "views/formvisning.h"

class CLeasing;

class QLabel;

class CLeasingView : public CFormvisning {
    Q_OBJECT
public:
    CLeasingView(CVeboDoc& doc, QWidget* pForaelder = nullptr);
    ~CLeasingView() override;

    bool OpdaterKommando(int nId, CKommandoTilstand& tilstand) override;
    bool UdfoerKommando(int nId) override;
    QString Celletekst(int nRaekke, int nKolonne) const override;
    void VisSide(int nSide) override;

    // What the form describes: template, ids, columns, settings keys.
    static SFormBeskrivelse LeasingBeskrivelse();

protected:
    void Beregn() override;
    std::vector<std::string> Advarsler() const override;
    void Dobbeltklik(int k) override;
    void GenberegnFraDato(CDato dtFra) override;
    bool SaetForud(bool bForud) override;
    int RegnskabsAar() const override;
    bool SaetRegnskabsAar(int nIndeks) override;

private:
    // "&Udbetaling" and its label: shown and enabled on page 0 in arrears.
    void VisUdbetaling();
    void Udfyld() override;

    CLeasing& m_lea;
    int m_nSide = 0;
    // Beside the choice, where the down payment stood: what choosing
    // "forudbetalt" dropped (a prepaid lease has no down payment).
    QLabel* m_pBortfald = nullptr;
    QObject* m_pRestvaerdiVagt = nullptr;
};
