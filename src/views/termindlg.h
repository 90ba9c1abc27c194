#pragma once
// Dialog 105 "Termin": one row of a calculated schedule — its payment,
// principal, fee and information — with buttons that convert between
// principal and payment at the row's interest, and a box that carries the
// payment (serial loans: the principal) to all later rows.

#include <QDialog>
#include <string>
#include <vector>

class CBeregning;
class CTermin;
class QLineEdit;

class CTerminDlg : public QDialog {
    Q_OBJECT
public:
    // Edits row k of model; the model is only read (its working rate aside)
    // until the caller writes the result with Overfoer. bSerie gives the
    // serial wording. REQUIRES: k is a row index of model.
    CTerminDlg(CBeregning& model, int k, bool bSerie, QWidget* pForaelder = nullptr);
    ~CTerminDlg() override;

    // What the fields held at OK.
    double Ydelse() const { return m_dYdelse; }
    double Afdrag() const { return m_dAfdrag; }
    double Gebyr() const { return m_dGebyr; }
    const std::string& Information() const { return m_strInformation; }
    // The same-for-rest box; false unless the dialog ended with OK.
    bool SammeForResten() const { return m_bSammeForResten; }

    // Adds "&Ekstraordinært afdrag her..." under the dialog's fields; the
    // dialog then ends with EKSTRA_AFDRAG when it is pressed, the row as it was.
    static constexpr int EKSTRA_AFDRAG = 2;
    void TilbydEkstraAfdrag();

    // Writes the result into t: fee and information always, payment and
    // principal only when the principal is not negative.
    void Overfoer(CTermin& t) const;

    void accept() override;

private:
    void TilYdelse();       // "--->"
    void TilAfdrag();       // "<---"
    void ForladYdelse();
    void ForladAfdrag();
    double Laes(QLineEdit* pFelt) const;
    void Skriv(QLineEdit* pFelt, double x);

    CBeregning& m_model;
    int m_k;
    QLineEdit* m_pYdelse;
    QLineEdit* m_pAfdrag;
    QLineEdit* m_pGebyr;
    QLineEdit* m_pInformation;
    double m_dYdelse = 0;
    double m_dAfdrag = 0;
    double m_dGebyr = 0;
    std::string m_strInformation;
    bool m_bSammeForResten = false;
    std::vector<QObject*> m_arrFokusTab;
};
