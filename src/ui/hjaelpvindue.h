#pragma once
// The help window: the user guide in a QTextBrowser, its contents as a tree
// (each page and its sections, in the order of the first page's list) and
// a search over every page's text. One window for the program; F1 brings
// it forward at the page asked for.

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

class CHjaelpVindue : public QWidget {
    Q_OBJECT
public:
    // Shows the window at strSide ("dialoger.html#termin") of the guide in
    // strMappe, making the window first when there is none.
    static void Vis(const QString& strMappe, const QString& strSide);
    // The window, or nullptr before the first Vis.
    static CHjaelpVindue* Instans();

    // The page shown, as "side.html#sted".
    QString AktuelSide() const;
    // The sections whose text holds strOrd (case ignored), as "side.html#sted".
    QStringList Soeg(const QString& strOrd) const;

    QTreeWidget* Indhold() const { return m_pIndhold; }
    QTextBrowser* Browser() const { return m_pBrowser; }
    QLineEdit* Soegefelt() const { return m_pSoeg; }
    QListWidget* Resultater() const { return m_pResultater; }

private:
    explicit CHjaelpVindue(const QString& strMappe);
    void LaesIndhold();
    void AabnSide(const QString& strSide);
    void VisResultater(const QString& strOrd);
    void MarkerIIndhold(const QUrl& adresse);

    struct SAfsnit {
        QString m_strSide;      // "side.html#sted" ("side.html" for the page's head)
        QString m_strTitel;
        QString m_strTekst;     // without tags, for the search
    };

    QString m_strMappe;
    std::vector<SAfsnit> m_arrAfsnit;
    QTreeWidget* m_pIndhold = nullptr;
    QLineEdit* m_pSoeg = nullptr;
    QListWidget* m_pResultater = nullptr;
    QTextBrowser* m_pBrowser = nullptr;
};
