#include "tables/key_userList.h"

// The loading code is made once here rather than in every file that reads the table.
template class TableReader<key_userList, key_user>;
