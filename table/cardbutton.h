#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A card button: its picture fills the whole button, with a focus frame on top.
class CardButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString pictureFile READ pictureFile)

public:
    explicit CardButton(QWidget* parent = nullptr);

    // The bare file name of the card shown, and its picture.
    void setPicture(const QString& fileName, const QPixmap& picture);
    QString pictureFile() const { return m_fileName; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_fileName;
    QPixmap m_picture;
};
