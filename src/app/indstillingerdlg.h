#pragma once
// "Indstillinger": the font and margins of the printed reports, the
// deferred-tax rate, whether the report ends with a page of charts, the
// table of the tax value of a loan's deductions (the figures after tax), and
// how the year tables carry amortised cost.

#include <QDialog>
#include <QString>
#include <optional>

#include "model/efterskat.h"

struct CIndstillinger;
class QStandardItemModel;
class QTableView;

class CIndstillingerDlg : public QDialog {
    Q_OBJECT
public:
    // nDpi: the screen's vertical pixels per inch, which turn points into
    // the font height the dialog works with.
    CIndstillingerDlg(CIndstillinger& indst, int nDpi, QWidget* pForaelder = nullptr);

    // What the font dialog chose, clamped to 8–24 points and shown.
    void SaetSkrifttype(const QFont& skrift);

    int Hoejde() const { return m_nHoejde; }
    // The size in points a height stands for.
    int PunktForHoejde(int nHoejde) const;
    int HoejdeForPunkt(int nPunkt) const;

    // True when "&Ok" wrote the settings.
    bool Skrevet() const { return m_bSkrevet; }

    void accept() override;

    // The tax table as its rows read, or none with the message shown and
    // the focus on the cell at fault.
    std::optional<CSkattetabel> LaesSkattetabellen();

signals:
    // "&Ok" changed the settings; the application writes them.
    void Aendret();

private:
    void VaelgSkrifttype();
    void VisSkrifttype();
    void VisSkattetabel(const CSkattetabel& tabel);
    void TilfoejTrin();
    void FjernTrin();
    void Fejl(const QString& strTekst, int nRaekke, int nKolonne);

    CIndstillinger& m_indst;
    int m_nDpi;
    int m_nHoejde;              // negative: the em height in pixels
    QString m_strNavn;
    int m_nHoejdeFoer;
    QString m_strNavnFoer;
    bool m_bSkrevet = false;
    QTableView* m_pSkattetabel = nullptr;
    QStandardItemModel* m_pTrin = nullptr;
};
