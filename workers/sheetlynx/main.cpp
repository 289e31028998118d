#include "workers/frame/answer_output.h"
#include "workers/sheetlynx/handle_request.h"

#include <cstdio>

int main()
{
    workerframe::IgnoreBrokenPipe();
    return sheetlynx::handle_request(stdin, stdout);
}
