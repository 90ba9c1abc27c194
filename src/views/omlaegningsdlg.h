#pragma once
// "Omlægning...": weighs moving this loan to a new one on a day. The new
// loan is another open loan document, or one made here from an amount, a
// yearly rate, a term in years and its price loss and costs (an annuity
// with the old loan's frequency, payment timing and contribution, starting
// on the day). The old loan is left by its settlement amount, or by buying
// its bonds back at a typed price. The figures follow every change.

#include <QDialog>
#include <QString>
#include <vector>

#include "model/ann.h"
#include "model/efterskat.h"
#include "model/omlaegning.h"

class CGrafpanel;
class CVeboDoc;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTableWidget;

class COmlaegningsDlg : public QDialog {
    Q_OBJECT
public:
    // gammel: the loan of this form. arrAndre: the other open documents with
    // their titles (only loans are offered). All must outlive the dialog.
    COmlaegningsDlg(const CVeboDoc& gammel, const std::vector<std::pair<QString, const CVeboDoc*>>& arrAndre,
                    QWidget* pForaelder = nullptr);

    // The last result (m_bGyldig false with its message when it cannot be weighed).
    const COmlaegning& Resultat() const { return m_resultat; }
    QTableWidget* Tabel() const { return m_pTabel; }
    // The tax value of deductions; with a loan with a price among the two
    // the move is also weighed after tax. Weighs it anew.
    void SaetSkattetabel(const CSkattetabel& tabel);

private:
    void Beregn();
    // The new loan of the dialog's own fields.
    bool DanNytLaan(CAnn& ny, CDato dt) const;
    void VisResultat(const COmlaegningsValg& v);

    const CVeboDoc& m_gammel;
    std::vector<const CVeboDoc*> m_arrAndre;
    COmlaegning m_resultat;
    CSkattetabel m_skattetabel = StandardSkattetabel();
    QComboBox* m_pNytLaan;
    QLineEdit* m_pBeloeb;
    QLineEdit* m_pRente;
    QLineEdit* m_pAar;
    QLineEdit* m_pKurstab;
    QDateEdit* m_pDato;
    QRadioButton* m_pIndfrielse;
    QRadioButton* m_pOpkoeb;
    QLineEdit* m_pKurs;
    QLineEdit* m_pOmkostninger;
    QTableWidget* m_pTabel;
    CGrafpanel* m_pGrafer;
};
