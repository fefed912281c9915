"""Missing font under Wine: the Linux test as it is. Without data\\font.bmp
the start shows "Chyba načítania obrázka." and then "Chyba pri
inicializácii." and ends with status 1; removing the file while the program
runs fullscreen makes the next F1 switch fail the same way."""

from winesession import linux_test, main, under_wine


def test_font_missing(wine, exe):
    under_wine(linux_test("test_font_missing"), wine, exe)


TESTS = [test_font_missing]

if __name__ == "__main__":
    main(TESTS)
