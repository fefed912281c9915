"""Missing font under Wine: the missing-file row of the Linux font fault test
as it is. Without data\\font.bmp the start shows "Chyba načítania obrázka."
and then "Chyba pri inicializácii." and ends with status 1; removing the file
while the program runs fullscreen makes the next F1 switch fail the same way.
(The other rows test our own decoder, which is the same code on Windows.)"""

from winesession import linux_test, main, under_wine


def test_font_missing(wine, exe):
    module = linux_test("test_faults_font")
    cases = module.CASES
    module.CASES = [case for case in cases if case[0] == "missing"]
    try:
        under_wine(module, wine, exe)
    finally:
        module.CASES = cases


TESTS = [test_font_missing]

if __name__ == "__main__":
    main(TESTS)
