#pragma once
// Amount and rate text as the user sees and types it: "," as the decimal
// point, "." between thousands (1.234.567,89). Conversions never depend on
// the process's locale: a Danish desktop would otherwise turn "%.2f" into
// "1234,56" before the separators are placed.

#include <string>

// Two decimals; a separator between every group of three digits
// (1.234.567.890,12), never right after a minus; "-0,00" becomes "0,00".
std::string FormatBeloeb(double x);
// Two to six decimals, no thousands separator.
std::string FormatRentesats(double x);
// FormatBeloeb without the decimals (cut after rounding, not rounded again).
std::string FormatHeleKroner(double x);
// "." is always a thousands separator, "," the decimal point; text that
// holds no number reads as 0.
double LaesBeloeb(const std::string& strTekst);
// Half up to øre: floor(x × 100 + 0.5) × 0.01.
double Afrund(double x);
// The amount as FormatBeloeb shows it, in whole øre (a whole number held
// as a double: exact up to 2^53 øre).
double OereSomVist(double x);

// A total that is the sum of the amounts as shown, to the øre: what a
// person checking a column with a calculator gets.
class CVistSum {
public:
    void Laeg(double x) { m_dOere += OereSomVist(x); }
    double Sum() const { return m_dOere / 100; }

private:
    double m_dOere = 0;
};

// The same conversions as an object that also keeps the last text it made
// in m_strArbejde, for the form's reformatting of a field it has just read.
// Code that only converts calls the free functions above.
class CTalFormat {
public:
    virtual ~CTalFormat() = default;

    // The free functions of the same names; the formatting ones also keep
    // their text in m_strArbejde.
    std::string FormatBeloeb(double x);
    std::string FormatRentesats(double x);
    std::string FormatHeleKroner(double x);
    double LaesBeloeb(const std::string& strTekst);
    // FormatBeloeb(LaesBeloeb(work text)).
    std::string OmformatBeloeb();
    static double Afrund(double x);

    // The work text OmformatBeloeb reads; callers may place text here first.
    std::string m_strArbejde;
};

// Locale-independent "%.2f" / "%f" / strtod equivalents.
std::string FormatFast(double x, int nDecimaler);
// Reads the longest leading decimal number (white space skipped, optional
// sign, digits, "." fraction, exponent). No number, or a number too large
// for a double, gives 0.
double LaesDecimaltal(const std::string& strTekst);
