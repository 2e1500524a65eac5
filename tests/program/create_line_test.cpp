#include "program/create_line.h"

#include <gtest/gtest.h>
