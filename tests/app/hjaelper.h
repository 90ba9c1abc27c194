#pragma once
// What the GUI tests share: a private settings folder per test, a unique
// single-instance name, and a guard that answers modal dialogs.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "ui/indstillinger.h"

// Settings in a folder of their own, removed afterwards.
class CTestIndstillinger {
public:
    CTestIndstillinger()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_mappe.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_mappe.path());
    }
    QString Fil() const
    {
        QSettings s(INDST_ORGANISATION, INDST_PROGRAM);
        return s.fileName();
    }
    QString Mappe() const { return m_mappe.path(); }

private:
    QTemporaryDir m_mappe;
};

inline QString UnikInstans()
{
    static int n = 0;
    return QStringLiteral("Kalvo Class test %1 %2").arg(QCoreApplication::applicationPid()).arg(++n);
}

// Answers each modal dialog that opens while it lives, from inside the
// dialog's own event loop, and remembers what it saw.
class CDialogVagt : public QObject {
public:
    explicit CDialogVagt(std::function<void(QWidget*)> svar) : m_svar(std::move(svar))
    {
        connect(&m_ur, &QTimer::timeout, this, &CDialogVagt::Kig);
        m_ur.start(10);
    }

    QStringList m_arrSete;      // object names of the dialogs seen
    QStringList m_arrTekster;   // message-box texts seen

private:
    void Kig()
    {
        QWidget* p = QApplication::activeModalWidget();
        // A property, not the address: a new dialog may reuse an old one's.
        if (!p || p->property("kalvoBesvaret").toBool() || !p->isVisible()) return;
        p->setProperty("kalvoBesvaret", true);
        m_arrSete << p->objectName();
        if (auto* pBoks = qobject_cast<QMessageBox*>(p)) m_arrTekster << pBoks->text();
        m_svar(p);
    }

    std::function<void(QWidget*)> m_svar;
    QTimer m_ur;
};

// Clicks the button with this text (message boxes) or object name (templates).
inline bool KlikKnap(QWidget* pDialog, const QString& strTekstEllerId)
{
    for (QPushButton* p : pDialog->findChildren<QPushButton*>()) {
        if (p->text() == strTekstEllerId || p->objectName() == strTekstEllerId) {
            p->click();
            return true;
        }
    }
    return false;
}

inline void Afvis(QWidget* p)
{
    if (auto* pDialog = qobject_cast<QDialog*>(p)) pDialog->reject();
}
