#pragma once
// The "Graf" tab page of a form: the schedule's remaining debt, its
// interest and principal per accounting year and, for a loan with a price,
// its payments before and after tax, one chart at a time with its figures
// beside it. The charts are made when the page is shown and after each
// change of the schedule (the list's model is reset) while it is shown.

class CFormvisning;
class CGrafpanel;

// Adds the page to the form's tab control; the form owns it.
CGrafpanel* TilfoejGrafside(CFormvisning& form);
