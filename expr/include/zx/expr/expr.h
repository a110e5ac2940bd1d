// Everything of the expression parser in one include.
#pragma once

#include "zx/expr/errors.h"
#include "zx/expr/functions.h"
#include "zx/expr/parser.h"
#include "zx/expr/variables.h"
#include "zx/expr/variant.h"
