#pragma once
// "Indstillinger": the font and margins of the printed reports, the
// deferred-tax rate and whether the report ends with a page of charts.

#include <QDialog>
#include <QString>

struct CIndstillinger;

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

signals:
    // "&Ok" changed the settings; the application writes them.
    void Aendret();

private:
    void VaelgSkrifttype();
    void VisSkrifttype();

    CIndstillinger& m_indst;
    int m_nDpi;
    int m_nHoejde;              // negative: the em height in pixels
    QString m_strNavn;
    int m_nHoejdeFoer;
    QString m_strNavnFoer;
    bool m_bSkrevet = false;
};
