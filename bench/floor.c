/* The floor of the client batch: reads the batch's lines from standard input and writes one
   fixed answer a line, as cheaply as stdio allows. bench/speed_report.py compares the client
   with it. */
#include <stdio.h>

int main(void) {
  static const char answer[] = "aime/aimes/aime/aimons/aimez/aiment/\n";
  char line[4096];
  while (fgets(line, sizeof line, stdin) != NULL) fputs(answer, stdout);
  return 0;
}
