#pragma once
// The calculations' restore-on-failure: a copy of the model taken when the
// calculation starts, put back by an outcome that leaves the model as it
// was.

#include <utility>
#include <vector>

#include "model/beregning.h"

template <class TModel>
class CGendanVedFejl {
public:
    explicit CGendanVedFejl(TModel& model) : m_model(model), m_foer(model) {}
    // For a calculation that builds its schedule anew before it reads any
    // row: the rows are moved into the copy, not copied, and the model runs
    // without them until it has built its own.
    struct FlytRaekker {};
    CGendanVedFejl(TModel& model, FlytRaekker) : m_model(model), m_foer(UdenRaekker(model))
    {
        m_foer.m_arrTerminer = std::move(model.m_arrTerminer);
        model.m_arrTerminer.clear();
    }
    CGendanVedFejl(const CGendanVedFejl&) = delete;
    CGendanVedFejl& operator=(const CGendanVedFejl&) = delete;

    // Puts the model back as it was and passes the outcome on.
    Udfald operator()(Udfald u)
    {
        m_model = m_foer;
        return u;
    }

private:
    static TModel UdenRaekker(TModel& model)
    {
        std::vector<CTermin> arr;
        arr.swap(model.m_arrTerminer);
        TModel kopi = model;
        arr.swap(model.m_arrTerminer);
        return kopi;
    }

    TModel& m_model;
    TModel m_foer;
};
