#pragma once
// The "Graf" tab page of a form: the schedule's remaining debt and its
// interest and principal per accounting year, each chart with its figures
// beside it. The charts are made when the page is shown and after each
// change of the schedule (the list's model is reset) while it is shown.

class CFormvisning;
class CGrafpanel;

// Adds the page to the form's tab control; the form owns it.
CGrafpanel* TilfoejGrafside(CFormvisning& form);
