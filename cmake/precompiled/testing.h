// What the tests need besides system.h.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
