#include "constructions/planes_intersection.h"

#include <gtest/gtest.h>
