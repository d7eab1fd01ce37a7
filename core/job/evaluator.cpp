#include "core/job/evaluator.h"

t_evaluator_maker& evaluator_maker()
{
    static t_evaluator_maker maker;
    return maker;
}

std::unique_ptr<t_evaluator> make_evaluator(const t_variables_array* lent_variables)
{
    const t_evaluator_maker& maker = evaluator_maker();
    return maker ? maker(lent_variables) : nullptr;
}
