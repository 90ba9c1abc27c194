#pragma once
// The calculations' restore-on-failure: a copy of the model taken when the
// calculation starts, put back by an outcome that leaves the model as it
// was.

#include "model/beregning.h"

template <class TModel>
class CGendanVedFejl {
public:
    explicit CGendanVedFejl(TModel& model) : m_model(model), m_foer(model) {}
    CGendanVedFejl(const CGendanVedFejl&) = delete;
    CGendanVedFejl& operator=(const CGendanVedFejl&) = delete;

    // Puts the model back as it was and passes the outcome on.
    Udfald operator()(Udfald u)
    {
        m_model = m_foer;
        return u;
    }

private:
    TModel& m_model;
    const TModel m_foer;
};
