#pragma once

enum class GenderEnum { Male = 0, Female = 1, Other = 2 };
