#pragma once
#include "translations/column_headings.h"
#include "translations/language_names.h"
#include "translations/run_outcome_texts.h"
#include "translations/ui_language.h"
#include "translations/ui_language_loaders.h"
#include "translations/ui_texts.h"
