#pragma once
// The annuity-loan form (template 109): the shared form with the annuity
// calculation, row editing, equal payments from a term and the payout
// dialog.

#include "views/formvisning.h"

class CAnn;
class CHaendelsesEditor;
class CKursSide;

class CAnnView : public CFormvisning {
    Q_OBJECT
public:
    CAnnView(CVeboDoc& doc, QWidget* pForaelder = nullptr);

    bool OpdaterKommando(int nId, CKommandoTilstand& tilstand) override;
    bool UdfoerKommando(int nId) override;

    // What the form describes: template, ids, columns, settings keys.
    static SFormBeskrivelse AnnBeskrivelse();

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
    CAnn& m_ann;
    CHaendelsesEditor* m_pHaendelser = nullptr;
    CKursSide* m_pKurs = nullptr;
};
