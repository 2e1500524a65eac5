#include "program/create_intersection.h"

#include <gtest/gtest.h>
