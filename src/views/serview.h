#pragma once
// The serial-loan form (template 113): the shared form with the serial
// calculation (two of amount, term count and principal per term), row
// editing and equal principals on principals, the payout dialog, and a
// rate change that recalculates without a question.

#include "views/formvisning.h"

class CHaendelsesEditor;
class CKursSide;

class CSer;

class CSerView : public CFormvisning {
    Q_OBJECT
public:
    CSerView(CVeboDoc& doc, QWidget* pForaelder = nullptr);

    bool OpdaterKommando(int nId, CKommandoTilstand& tilstand) override;
    bool UdfoerKommando(int nId) override;

    // What the form describes: template, ids, columns, settings keys.
    static SFormBeskrivelse SerBeskrivelse();

protected:
    void Udfyld() override;
    void Beregn() override;
    std::vector<std::string> Advarsler() const override;
    void Dobbeltklik(int k) override;
    void GenberegnFraDato(CDato dtFra) override;
    int RegnskabsAar() const override;
    bool SaetRegnskabsAar(int nIndeks) override;
    std::optional<CAop> Aop() const override;

private:
    CSer& m_ser;
    CHaendelsesEditor* m_pHaendelser = nullptr;
    CKursSide* m_pKurs = nullptr;
};
