#include "constructions/perpendicular.h"

#include <gtest/gtest.h>
